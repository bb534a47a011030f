/*
 * Reads the chapters of one file, warns on standard error about what is doubtful, and gives the
 * chapters out as JSON. Warnings do not change the exit status: doubtful chapters still end in
 * kExitOk.
 */
#include "chapters_command.h"
#include "exit_codes.h"

#include "model/chapters.h"
#include "model/media_chapters.h"
#include "xmlio/save_file.h"

#include <iostream>
#include <optional>

using namespace castrel;
using namespace castrel_feed;

namespace {

int usage()
{
    std::cerr << "Aufruf:\n" << CASTREL_CHAPTERS_COMMAND_USAGE;
    return kExitUsage;
}

} // namespace

int RunChaptersCommand(const std::vector<std::string> &args)
{
    std::optional<std::string> input;
    std::optional<std::string> output;
    for (std::size_t i = 1; i < args.size(); ++i) {
        // Starting at 1 skips the command's own name. An --out that comes last or a second time
        // falls through to the usage message.
        if (args[i] == "--out" && i + 1 < args.size() && !output)
            output = args[++i];
        else if (!input && !args[i].empty() && args[i].rfind("--", 0) != 0)
            input = args[i];
        else
            return usage();
    }
    if (!input)
        return usage();

    const ChaptersDocument document = ReadChaptersFromFile(*input);
    for (const ChaptersFinding &finding : CheckChapters(document))
        std::cerr << "Warnung: " << finding.message << '\n';
    const std::string json = WriteChaptersJson(document);
    if (output)
        WriteFileAtomically(*output, json);
    else
        std::cout << json;
    return kExitOk;
}
