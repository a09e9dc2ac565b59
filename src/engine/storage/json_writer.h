// Writing JSON, in the order of the calls.
//
//     JsonWriter json(JsonWriter::Layout::Indented);
//     json.beginObject().field("name", name).key("scores").beginArray();
//     for (int score : scores) json.value(score);
//     writeFile(path, json.end().end().text());
#pragma once

#include <string>
#include <string_view>

namespace lumbreck {

class JsonWriter {
 public:
  enum class Layout { OneLine, Indented };

  explicit JsonWriter(Layout layout = Layout::OneLine) : layout_(layout) {}

  JsonWriter& beginObject();
  JsonWriter& beginArray();
  /// Closes the innermost object or array.
  JsonWriter& end();

  /// Names the next value, object or array.
  JsonWriter& key(std::string_view name);
  template <class T>
  JsonWriter& field(std::string_view name, const T& content) {
    return key(name).value(content);
  }

  JsonWriter& value(bool content);
  JsonWriter& value(int content);
  /// Reads back as the same number and never as an integer. Infinity and NaN, which JSON lacks, become null.
  JsonWriter& value(float content);
  JsonWriter& value(double content);
  /// Bytes that are not UTF-8 are replaced.
  JsonWriter& value(std::string_view content);
  JsonWriter& value(const char* content) { return value(std::string_view(content)); }
  JsonWriter& null() { return raw("null"); }
  /// A value that is JSON already.
  JsonWriter& raw(std::string_view json);

  const std::string& text() const { return text_; }

 private:
  JsonWriter& open(char opening, char closing);
  void breakLine();

  Layout layout_;
  std::string text_;
  std::string closings_;
  bool afterKey_ = false;
  bool afterValue_ = false;
};

}  // namespace lumbreck
