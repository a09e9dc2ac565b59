/*
 * Wraps a CLI11 parser so that options land in the caller's variables and the outcome of a run
 * becomes an exit status. Options and commands are declared first, since run parses before it
 * calls the program. A command shares ownership of the whole parser, so either object keeps the
 * tree alive.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <sstream>

#include "engine/platform/device.h"

namespace lumbreck {
namespace {

constexpr int kFailureStatus = 1;
constexpr int kUsageStatus = 2;
constexpr int kShortestSide = 180;
constexpr int kLongestSide = 8192;

void parseSize(const std::string& text, int& width, int& height) {
  std::istringstream parts(text);
  char separator = 0;
  // Writes into the caller's variables even when the text is then refused; the throw stops run
  // before the program could use them.
  parts >> width >> separator >> height;
  const bool inRange = std::min(width, height) >= kShortestSide && std::max(width, height) <= kLongestSide;
  // Reading must end exactly at the end of the text: "1280x720" passes, while "1280x720p" leaves a
  // letter behind and "1280x" has no height.
  if (parts.fail() || !parts.eof() || separator != 'x' || !inRange) {
    throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", kShortestSide, kLongestSide));
  }
}

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : parser_(std::make_shared<CLI::App>(description, program)) {
  parser_->set_version_flag("--version", fmt::format("{} {}", program, Device::appVersion()));
}

void CommandLine::flag(const std::string& name, bool& value, const std::string& help) {
  parser_->add_flag(name, value, help);
}

void CommandLine::path(const std::string& name, std::string& value, const std::string& help) {
  parser_->add_option(name, value, help)->type_name("PATH");
}

void CommandLine::words(const std::string& name, std::vector<std::string>& values, const std::string& help) {
  parser_->add_option(name, values, help)->type_name("");
}

void CommandLine::number(const std::string& name, int& value, int min, int max, const std::string& help) {
  parser_->add_option(name, value, help)->check(CLI::Range(min, max).description(""))->type_name("N");
}

void CommandLine::size(int& width, int& height) {
  // Holds references, so both variables must outlive the parsing in run.
  const auto parse = [&width, &height](const std::string& text) { parseSize(text, width, height); };
  const std::string help = fmt::format("The picture's size in pixels (default {}x{})", width, height);
  parser_->add_option_function<std::string>("--size", parse, help)->type_name("WxH");
}

CommandLine CommandLine::command(const std::string& name, const std::string& description) {
  parser_->require_subcommand(1);
  // The shared_ptr points at the subcommand but owns the root parser. The fallthrough hands
  // options that the command doesn't know to its parent.
  return CommandLine({parser_, parser_->add_subcommand(name, description)->fallthrough()});
}

bool CommandLine::wasGiven() const { return parser_->parsed(); }

int CommandLine::run(int argc, char** argv, const std::function<int()>& program) {
  // CLI::Success derives from CLI::ParseError, so it must be caught first, or --help would be
  // reported as bad usage with status 2.
  try {
    parser_->parse(argc, argv);
    return program();
  } catch (const CLI::Success& helpOrVersion) {
    return parser_->exit(helpOrVersion);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (see --help)\n", parser_->get_name(), error.what());
    return kUsageStatus;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", parser_->get_name(), error.what());
    return kFailureStatus;
  }
}

}  // namespace lumbreck
