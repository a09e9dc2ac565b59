// The only file that compiles the JSON library; the writer is here too for its escaping of strings.
#include "engine/storage/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/storage/files.h"
#include "engine/storage/json_writer.h"

namespace lumbreck {
namespace {

using Node = nlohmann::ordered_json;

// Counts open objects and arrays together: the 64th may open, the 65th is refused.
constexpr int kDeepestNesting = 64;
constexpr std::size_t kIndentWidth = 2;

const Node& nodeAt(const void* node) { return *static_cast<const Node*>(node); }

// Each thread counts its own lookups, and nothing sets the count back, so a caller compares two
// readings.
thread_local std::size_t searchedMembers = 0;

/// Builds the document as the library's own reader would, with the last of two equal keys standing in the place of
/// the first, but finds a repeated key through an index rather than by a search through the object, which would make
/// reading an object of many members take time that grows with the square of their number.
class DocumentBuilder {
 public:
  using String = Node::string_t;

  // Keeps references to both arguments, which must outlive the parse. The parser calls the methods
  // below in the order of the text, and true tells it to go on.
  explicit DocumentBuilder(Node& root, const std::string& source) : root_(root), source_(source) {}

  bool null() { return place(nullptr); }
  bool boolean(bool value) { return place(value); }
  bool number_integer(Node::number_integer_t value) { return place(value); }
  bool number_unsigned(Node::number_unsigned_t value) { return place(value); }
  bool number_float(Node::number_float_t value, const String& /*text*/) { return place(value); }
  bool string(String& value) { return place(std::move(value)); }
  bool binary(Node::binary_t& value) { return place(std::move(value)); }

  bool start_object(std::size_t /*size*/) { return open(Node::value_t::object); }
  bool start_array(std::size_t /*size*/) { return open(Node::value_t::array); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  // Chooses the member that the next value fills. In {"a":1,"b":2,"a":3} the second "a" finds
  // place 0, so the result is a = 3, then b = 2. A new name is appended through the underlying
  // vector, because the ordered map's own insertion would search all members again. `member_`
  // points into that vector, which may move when it grows; this is sound because the value follows
  // its key before another member can be added.
  bool key(String& name) {
    Open& object = open_.back();
    auto& members = object.node->get_ref<Node::object_t&>();
    const std::size_t place = placeOf(object, members, name);
    if (place == members.size())
      members.std::vector<Node::object_t::value_type>::emplace_back(std::move(name), nullptr);
    member_ = &(members.begin() + static_cast<std::ptrdiff_t>(place))->second;
    return true;
  }

  template <class Exception>
  bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Exception& error) {
    // Thrown on, so that `Json::parse` can add the source's name to the message.
    throw error;
  }

 private:
  /// Most objects are small, and cheaper to search than to index.
  static constexpr std::size_t kIndexedFrom = 16;

  // One container that has been started and not yet closed. Its `node` stays put, because the
  // container around it gains no further element until this one closes.
  struct Open {
    Node* node;
    /// The place of each key of an object that has grown large.
    std::unordered_map<String, std::size_t> index;
  };

  /// The place of a member of that name, or the end for a new one.
  static std::size_t placeOf(Open& object, const Node::object_t& members, const String& name) {
    if (members.size() < kIndexedFrom) {
      return std::ranges::find(members, name, &Node::object_t::value_type::first) - members.begin();
    }
    // Runs once for an object, at the first key that arrives when it has 16 members. Keys are
    // unique by then, so the growing size of the index numbers them 0 to 15 in order.
    if (object.index.empty()) {
      for (const auto& [key, value] : members) object.index.emplace(key, object.index.size());
    }
    // A new name is recorded at the place it is about to take, so `key` must append it straight
    // away. With 16 members a new name gets 16, which equals the size and thereby tells `key` that
    // it is new.
    return object.index.try_emplace(name, members.size()).first->second;
  }

  template <class Value>
  bool place(Value&& value) {
    placed_ = &slot();
    *placed_ = Node(std::forward<Value>(value));
    return true;
  }

  // Where the next value goes: the root when nothing is open, the member that `key` chose in an
  // object, or a fresh element at the end of an array.
  Node& slot() {
    if (open_.empty()) return root_;
    Node& container = *open_.back().node;
    if (container.is_object()) return *member_;
    container.get_ref<Node::array_t&>().emplace_back();
    return container.get_ref<Node::array_t&>().back();
  }

  bool open(Node::value_t kind) {
    // Growing an ordered object copies its members recursively, so hostile nesting must not get as far as that.
    if (std::ssize(open_) >= kDeepestNesting) throw JsonError(source_ + ": nested too deeply");
    // Stores an empty container and leaves its address in `placed_`, which the next line needs.
    place(kind);
    open_.push_back({placed_, {}});
    return true;
  }

  bool close() {
    open_.pop_back();
    return true;
  }

  Node& root_;
  const std::string& source_;
  std::vector<Open> open_;
  Node* member_ = nullptr;
  Node* placed_ = nullptr;
};

/// The library's message without its bracketed code.
std::string_view plainMessage(std::string_view message) {
  const std::size_t end = message.find("] ");
  return end == std::string_view::npos ? message : message.substr(end + 2);
}

// Keeps UTF-8 as it is instead of escaping it to ASCII. The replacing handler matters because the
// default one throws on invalid bytes.
std::string quoted(std::string_view text) { return Node(text).dump(-1, ' ', false, Node::error_handler_t::replace); }

template <class Real>
std::string realText(Real number) {
  // Formatting in the number's own type gives the shortest text that reads back the same, so a
  // float 0.1 is "0.1" and not the longer digits of its double. A text such as "3" becomes "3.0",
  // while "1e+20" already reads as a real.
  if (!std::isfinite(number)) return "null";
  const std::string text = fmt::format("{}", number);
  return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

}  // namespace

// The parser's destructor takes nested values apart on a stack of its own, which could fail to grow; nothing could
// recover from running out of memory there.
struct Json::Document {  // NOLINT(bugprone-exception-escape)
  // What errors call the text; every `Json` of this document shares it.
  std::string source;
  Node root;
};

// `node` points into `document`, which the shared pointer keeps alive, or is null for an absent
// value. `field` is the path from the root, such as "route[1].radius", and is empty for the root
// itself.
Json::Json(std::shared_ptr<const Document> document, const void* node, std::string field)
    : document_(std::move(document)), node_(node), field_(std::move(field)) {}

Json Json::load(const std::string& path) {
  const std::optional<std::string> text = readFile(path);
  if (!text) throw JsonError(path + ": cannot be read");
  return parse(*text, path);
}

Json Json::parse(std::string_view text, std::string source) {
  auto document = std::make_shared<Document>();
  document->source = std::move(source);
  // The builder refers to the document's own `source`, so that has to be filled in first.
  DocumentBuilder builder(document->root, document->source);
  try {
    Node::sax_parse(text, &builder);
  } catch (const Node::exception& error) {
    // Only the library's exceptions are reworded here. The `JsonError` for deep nesting passes
    // through, as it names the source already.
    throw JsonError(fmt::format("{}: {}", document->source, plainMessage(error.what())));
  }
  return {document, &document->root, ""};
}

Json::Type Json::type() const {
  // Null counts as absent too, through the default below, which is why a fallback also replaces an
  // explicit null.
  if (!node_) return Type::Absent;
  switch (nodeAt(node_).type()) {
    case Node::value_t::boolean: return Type::Bool;
    case Node::value_t::number_integer:
    case Node::value_t::number_unsigned: return Type::Integer;
    case Node::value_t::number_float: return Type::Real;
    case Node::value_t::string: return Type::String;
    case Node::value_t::array: return Type::Array;
    case Node::value_t::object: return Type::Object;
    default: return Type::Absent;
  }
}

void Json::fail(std::string_view problem) const {
  // A default-constructed `Json` has no document to name.
  const std::string_view source = document_ ? std::string_view(document_->source) : "JSON";
  if (field_.empty()) throw JsonError(fmt::format("{}: {}", source, problem));
  throw JsonError(fmt::format("{}: {}: {}", source, field_, problem));
}

void Json::require(Type expected, std::string_view description) const {
  // An absent value reads "missing, expected a number", one of the wrong type just "expected a
  // number".
  if (type() != expected) fail(fmt::format("{}expected {}", exists() ? "" : "missing, ", description));
}

std::string Json::memberField(std::string_view key) const {
  return field_.empty() ? std::string(key) : fmt::format("{}.{}", field_, key);
}

// The result carries its field path even when nothing is there, so a later error can still name
// it: looking up "a" and then "b" in an empty object gives an absent "a.b". A value that exists
// but is no object throws.
Json Json::operator[](std::string_view key) const {
  const Node* member = nullptr;
  if (exists()) {
    require(Type::Object, "an object");
    // An ordered object is searched from its first member.
    const auto& object = nodeAt(node_).get_ref<const Node::object_t&>();
    const auto found = object.find(std::string(key));
    // A hit in third place adds 3, a miss adds the number of members.
    searchedMembers += found == object.end() ? object.size() : found - object.begin() + 1;
    if (found != object.end()) member = &found->second;
  }
  return {document_, member, memberField(key)};
}

std::vector<std::string> Json::keys() const {
  if (!exists()) return {};
  require(Type::Object, "an object");
  std::vector<std::string> names;
  for (const auto& member : nodeAt(node_).items()) names.push_back(member.key());
  return names;
}

std::vector<std::pair<std::string, Json>> Json::members() const {
  if (!exists()) return {};
  require(Type::Object, "an object");
  std::vector<std::pair<std::string, Json>> found;
  for (const auto& [name, value] : nodeAt(node_).items()) {
    // Points at the value inside the shared document, so the result stays valid after this call.
    found.emplace_back(name, Json(document_, &value, memberField(name)));
  }
  return found;
}

std::size_t Json::membersSearched() { return searchedMembers; }

// Fails on the first unknown key, through that member, so that the message names it. An absent
// object has no keys and passes.
void Json::allowOnly(std::initializer_list<std::string_view> allowed) const {
  for (const std::string& key : keys()) {
    if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
    (*this)[key].fail(fmt::format("unknown field, expected one of {}", fmt::join(allowed, ", ")));
  }
}

std::vector<Json> Json::items() const {
  if (!exists()) return {};
  require(Type::Array, "a list");
  std::vector<Json> elements;
  for (const Node& element : nodeAt(node_)) {
    // The size before the insertion is the element's index, giving "route[0]", "route[1]" and so
    // on.
    elements.push_back({document_, &element, fmt::format("{}[{}]", field_, elements.size())});
  }
  return elements;
}

bool Json::asBool() const {
  require(Type::Bool, "true or false");
  return nodeAt(node_).get<bool>();
}

double Json::asDouble() const {
  // Whole numbers are accepted as well. The requirement is reached only by something that is no
  // number, and so throws each time.
  if (!isNumber()) require(Type::Real, "a number");
  return nodeAt(node_).get<double>();
}

int Json::asInt() const { return asIntIn(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()); }

int Json::asIntIn(int min, int max) const {
  require(Type::Integer, "a whole number");
  // Compared as a double, which holds every int exactly, so 3000000000 is refused and not wrapped
  // round. The check must precede the cast, which is undefined for a value out of range. A real
  // such as 3.0 has been refused already.
  const double number = asDouble();
  if (number < min || number > max) fail(fmt::format("must lie between {} and {}", min, max));
  return static_cast<int>(number);
}

float Json::asFloat() const {
  const auto number = static_cast<float>(asDouble());
  // A double such as 1e39 is beyond the largest float and turns into infinity.
  if (!std::isfinite(number)) fail("is too large");
  return number;
}

float Json::asFloatIn(float min, float max) const {
  const float number = asFloat();
  if (number < min || number > max) fail(fmt::format("must lie between {} and {}", min, max));
  return number;
}

std::string Json::asString() const {
  require(Type::String, "a text");
  return nodeAt(node_).get<std::string>();
}

Vec2 Json::asVec2() const {
  const std::vector<Json> parts = items();
  // An absent value gives no items, so it fails here too.
  if (parts.size() != 2) fail("expected [x, y]");
  return {parts[0].asFloat(), parts[1].asFloat()};
}

Vec3 Json::asVec3() const {
  const std::vector<Json> parts = items();
  if (parts.size() != 3) fail("expected [x, y, z]");
  return {parts[0].asFloat(), parts[1].asFloat(), parts[2].asFloat()};
}

// Returns the place in `names`, so for `asOneOf` with an enum their order must match the
// enumerators' values.
std::size_t Json::indexIn(std::span<const std::string_view> names) const {
  const std::string name = asString();
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) fail(fmt::format("\"{}\" is not one of {}", name, fmt::join(names, ", ")));
  return found - names.begin();
}

JsonWriter& JsonWriter::beginObject() { return open('{', '}'); }
JsonWriter& JsonWriter::beginArray() { return open('[', ']'); }

JsonWriter& JsonWriter::open(char opening, char closing) {
  // Written before the nesting grows, so the bracket is indented like its siblings. Clearing
  // `afterValue_` then spares the first element a comma.
  raw({&opening, 1});
  closings_ += closing;
  afterValue_ = false;
  return *this;
}

JsonWriter& JsonWriter::end() {
  if (closings_.empty()) throw std::logic_error("JsonWriter::end with nothing open");
  const char closing = closings_.back();
  // Taken off before the line break, so that the closing bracket lines up with the start of its
  // opening line. An empty container gets no break and stays "{}" or "[]".
  closings_.pop_back();
  if (afterValue_) breakLine();
  text_ += closing;
  afterValue_ = true;
  return *this;
}

// Written as a string value, which brings the comma and line break with it; `afterKey_` then keeps
// the value itself on the same line. On one line, key "a", 1, key "b", 2 in an object gives
// {"a":1,"b":2}.
JsonWriter& JsonWriter::key(std::string_view name) {
  value(name);
  text_ += layout_ == Layout::Indented ? ": " : ":";
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::value(bool content) { return raw(content ? "true" : "false"); }
JsonWriter& JsonWriter::value(int content) { return raw(std::to_string(content)); }
JsonWriter& JsonWriter::value(float content) { return raw(realText(content)); }
JsonWriter& JsonWriter::value(double content) { return raw(realText(content)); }
JsonWriter& JsonWriter::value(std::string_view content) { return raw(lumbreck::quoted(content)); }

JsonWriter& JsonWriter::raw(std::string_view json) {
  // Every value and opening bracket passes through here, so separators are decided in this one
  // place. The outermost value gets none.
  if (!afterKey_ && !closings_.empty()) {
    if (afterValue_) text_ += ',';
    breakLine();
  }
  text_ += json;
  afterKey_ = false;
  afterValue_ = true;
  return *this;
}

void JsonWriter::breakLine() {
  // With two containers open, the new line starts with four spaces.
  if (layout_ == Layout::Indented) text_.append("\n").append(closings_.size() * kIndentWidth, ' ');
}

}  // namespace lumbreck
