// Standard input and output as the console tool's main() hands them over.
// std::cin takes a read error (a folder given as input, a closed descriptor)
// for the end of the input, so a command would read a folder as an empty
// file; the stream made here fails instead (badbit).
#pragma once

#include <cstddef>
#include <istream>
#include <memory>

namespace tkr::cli {

// Standard input, read with the system's own calls; a read error sets badbit.
std::unique_ptr<std::istream> OpenStandardInput();

// The platform's read of the next piece of standard input into `buffer`: its
// length, 0 at the end; throws std::system_error on a read error.
std::size_t ReadStandardInput(char* buffer, std::size_t size);

// A closed descriptor 0, 1 or 2 keeps its number taken by a node opened the
// wrong way round, so reads or writes there still fail as on a closed one,
// and no file the tool opens later (a journal, a recording) takes that number
// and receives the output meant for the terminal. A no-op where handles are
// not numbered so (Windows).
void HoldClosedStandardDescriptors();

}  // namespace tkr::cli
