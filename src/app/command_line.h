// The command lines of the game and its tools. It keeps the option parser, which is slow to compile, in one file.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace lumbreck {

/// Options write straight into the variables given, whose values so far are the defaults. A name without dashes is a
/// positional argument.
class CommandLine {
 public:
  CommandLine(const std::string& program, const std::string& description);

  void flag(const std::string& name, bool& value, const std::string& help);
  void path(const std::string& name, std::string& value, const std::string& help);
  void words(const std::string& name, std::vector<std::string>& values, const std::string& help);
  void number(const std::string& name, int& value, int min, int max, const std::string& help);
  /// `--size WxH`.
  void size(int& width, int& height);

  /// One of the commands must be given; the program's own options may stand before or after it.
  CommandLine command(const std::string& name, const std::string& description);
  bool wasGiven() const;

  /// Parses, then runs `program` and returns its exit status. Bad options and exceptions end in one line on standard
  /// error and a status that is not 0.
  int run(int argc, char** argv, const std::function<int()>& program);

 private:
  explicit CommandLine(std::shared_ptr<CLI::App> parser) : parser_(std::move(parser)) {}

  std::shared_ptr<CLI::App> parser_;
};

}  // namespace lumbreck
