/*
 * Turns the command line into Arguments, runs the one subcommand that was named and ends with a
 * single line of JSON on standard output. The session options are shared by all commands, while
 * addCommand stores a command's own parameters as text under their names. Errors go to standard
 * error and into the report, and give exit code 1.
 */
#include "engine/render/ScreenSize.h"
#include "engine/text/Translations.h"
#include "playtest/Command.h"

#include <CLI/CLI.hpp>

#include <fmt/format.h>

#include <iostream>

using namespace rivet;
using namespace rivet::playtest;

namespace {

void addCommand(CLI::App& app, const Command& command, Arguments& arguments) {
  // With fallthrough, shared options such as --seed may also follow the name of the command.
  CLI::App* parser = app.add_subcommand(command.name, command.help)->fallthrough();
  for (const auto& [name, help] : command.parameters) {
    const auto store = [&arguments, name = name](const std::string& value) { arguments.values[name] = value; };
    parser->add_option_function<std::string>(name, store, help)->required(!name.starts_with('-'));
  }
}

/// A code that the game does not speak would be stored as the player's choice and quietly give English.
std::string checkLanguage(const std::string& code) {
  // CLI11 takes an empty string as approval and any other as the error message.
  if (findLanguage(code))
    return {};
  std::string known;
  for (const Language& language : supportedLanguages())
    known += fmt::format("{}{}", known.empty() ? "" : ", ", language.code);
  return fmt::format("the game does not speak {}; it speaks {}", code, known);
}

int finish(Report report, const char* failure = nullptr) {
  if (failure) {
    std::cerr << "playtest: " << failure << '\n';
    report["error"] = failure;
  }
  // Bytes that are not valid UTF-8 are replaced, as dump would otherwise throw.
  std::cout << report.dump(-1, ' ', false, Report::error_handler_t::replace) << std::endl;
  return failure ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  std::string size = "1280x720";
  CLI::App app("Plays Rivetmaw without a window, as fast as it will go.");
  app.add_option("--data-dir", arguments.session.dataDir, "Where progress is kept (default: a temporary folder)");
  app.add_option("--seed", arguments.session.seed, "The seed of the random source");
  app.add_option("--size", size, "The screen, as WxH");
  app.add_option("--language", arguments.session.language, "A language code, such as de-DE")->check(checkLanguage);
  app.require_subcommand(1);
  for (const Command* command : Command::all())
    addCommand(app, *command, arguments);

  // Lives outside the try, so that what a command reported before it threw is still printed.
  Report report = Report::object();
  try {
    app.parse(argc, argv);
    arguments.session.size = parseScreenSize(size);
    for (const Command* command : Command::all())
      if (app.got_subcommand(command->name))
        command->run(arguments, report);
  } catch (const CLI::Success& help) {
    // Reached by --help. This handler has to come first, since CLI::Success is a std::exception
    // too.
    return app.exit(help);
  } catch (const std::exception& error) {
    return finish(report, error.what());
  }
  return finish(report);
}
