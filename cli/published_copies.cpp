/*
 * Works out which chapters files and transcripts have to go up with a feed and, where addresses
 * change, prepares altered copies of the feed files for the upload. The constructor does the work
 * in order: it reads the files, plans their side files, checks that a web address is there, then
 * writes the copies. Slots, plans and feed files share one index, so entry i of each belongs to
 * the same file. From then on the feed file list points at the copies, which live until the
 * destructor removes their folder.
 */
#include "published_copies.h"

#include "model/feed_parser.h"
#include "xmlio/save_file.h"
#include "xmlio/xml_reader.h"

#include <cstdlib>
#include <set>
#include <stdexcept>
#include <system_error>

using namespace castrel;

namespace castrel_feed {

namespace {

bool isWebAddress(const std::string &url)
{
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

// Reads a text for its well-formedness alone.
class NoEvents final : public XmlEventHandler
{
public:
    void StartElement(std::string_view, const XmlAttribute *, std::size_t) override {}
    void EndElement() override {}
    void Characters(std::string_view) override {}
    void ProcessingInstruction(std::string_view, std::string_view) override {}
};

// The feed reader keeps what came before a well-formedness error; a copy written from that
// would lose the rest, so only a complete text is rewritten.
bool isWellFormed(const std::string &fileName)
{
    NoEvents events;
    return ReadXml(ReadWholeFile(fileName), events) == XmlReadResult::Complete;
}

std::filesystem::path makeScratchFolder()
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / "castrel-publish-XXXXXX").string();
    // mkdtemp creates the folder and writes its real name over the six X in place, so pattern is a
    // usable path only after this call.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("Kein temporärer Ordner für die veröffentlichte Fassung: " +
                                 std::error_code(errno, std::generic_category()).message());
    return pattern;
}

} // namespace

// Everything else keeps its order in args, which is replaced only at the end: when this throws,
// args is unchanged. A repeated option overwrites the earlier value.
MediaOptions TakeMediaOptions(std::vector<std::string> &args)
{
    MediaOptions options;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (arg != "--media-folder" && arg != "--media-url") {
            rest.push_back(arg);
            continue;
        }
        // The next argument is taken as the value whatever it looks like, even when it starts with
        // "--".
        if (i + 1 >= args.size() || args[i + 1].empty())
            throw std::invalid_argument(arg + " braucht einen Wert");
        const std::string &value = args[++i];
        if (arg == "--media-folder") {
            options.folder = value;
        } else {
            if (!isWebAddress(value))
                throw std::invalid_argument("--media-url braucht eine http- oder https-Adresse");
            options.url = value;
        }
    }
    args = std::move(rest);
    return options;
}

PublishedCopies::PublishedCopies(std::vector<UploadItem> feedFiles, const MediaTarget &target)
    : m_feedFiles(std::move(feedFiles))
{
    if (m_feedFiles.empty())
        return;
    std::error_code error;
    // Made absolute because the parent path of a bare "feed.xml" is empty; run in /home/a it gives
    // the folder /home/a.
    const std::filesystem::path feed =
        std::filesystem::absolute(m_feedFiles.front().localFile, error);
    if (error || !std::filesystem::is_regular_file(feed, error))
        return; // the upload tells what is wrong with it
    const std::string folder = feed.parent_path().string();

    // The feed and the archive each read in a slot of their own; a file that is no RSS feed
    // has no entries to look at.
    TFeedParser parser;
    std::vector<int> slots;
    for (const UploadItem &item : m_feedFiles) {
        int slot = -1;
        std::string problem;
        try {
            slot = parser.OpenFile(item.localFile);
            if (slot >= 0 && !isWellFormed(item.localFile))
                problem = "es ist kein wohlgeformtes XML";
        } catch (const std::exception &e) {
            problem = e.what();
        }
        if (!problem.empty()) {
            slot = -1;
            m_warning = "Hinweis: \"" + item.localFile + "\" ist nicht vollständig lesbar (" +
                        problem +
                        "); Kapitel- und Transkriptdateien, die es nennt, werden nicht mit "
                        "hochgeladen.";
        }
        // A file that failed still gets its -1 here, which keeps the index in step with
        // m_feedFiles. An unreadable archive thus loses only its own side files, while an
        // unreadable feed ends the work below.
        slots.push_back(slot);
        if (slots.size() == 1 && slot < 0)
            return; // no feed: uploaded as any file is
    }

    std::set<std::string> known;
    std::vector<SideFilePlan> plans;
    for (const int slot : slots) {
        std::vector<TFeedItemClass *> lists;
        if (slot >= 0)
            lists.push_back(&parser.Items(slot).FeedItems());
        plans.emplace_back(lists, folder, target);
        for (const SideFile &file : plans.back().Files()) {
            // A transcript named by both feed and archive is listed once, from the first plan that
            // has it.
            if (known.insert(file.localFile).second)
                m_sideFiles.push_back(file);
        }
    }
    if (m_sideFiles.empty())
        return;
    // Checked only once side files are found, so a feed without them needs no --media-url, and
    // before the scratch folder exists.
    if (target.publicUrl.empty())
        throw std::invalid_argument(
            "Der Feed nennt Kapitel- oder Transkriptdateien, die neben ihm liegen (\"" +
            m_sideFiles.front().localFile +
            "\"). Geben Sie mit --media-url die Web-Adresse des Ordners an, in den sie "
            "hochgeladen werden.");

    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!plans[i].ChangesAddresses())
            continue;
        // Made at the first file that needs a copy and shared by the later ones.
        if (m_scratch.empty())
            m_scratch = makeScratchFolder();
        plans[i].Apply();
        const std::filesystem::path copy =
            m_scratch / std::filesystem::path(m_feedFiles[i].localFile).filename();
        parser.Items(slots[i]).SaveToFile(copy.string());
        // Only the local side changes; the remote path stays, so the copy goes up to the address
        // meant for the original.
        m_feedFiles[i].localFile = copy.string();
    }
}

PublishedCopies::~PublishedCopies()
{
    if (m_scratch.empty())
        return;
    // With an error code a failed removal is passed over instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_scratch, ignored);
}

} // namespace castrel_feed
