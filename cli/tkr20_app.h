// tkr20 as a function: the arguments (without the program name) in, the exit
// code out, everything printed through the context's streams.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cli/tool.h"

namespace tkr::cli {

int RunTkr20(const std::vector<std::string>& arguments, Context& context);

// A registered subcommand and what runs when it was chosen.
struct Subcommand {
  CLI::App* app;
  CommandAction action;
};

// The whole command line as registered, in the current message language:
// what RunTkr20 parses, and what the man page and the completion are made of.
std::unique_ptr<CLI::App> MakeApp(Tool& tool, std::vector<Subcommand>& commands);

}  // namespace tkr::cli
