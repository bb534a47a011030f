/*
 * Turns feed types, week days and category entries into text and back, and keeps the ordered,
 * owning list of a feed's entries. SplitCategory and JoinCategory are a pair: what one escapes,
 * the other has to undo. The list methods that take an index pass it through checkIndex before
 * they touch the list, so a bad index raises EListError and leaves the order as it was.
 */
#include "feed_model.h"

#include <algorithm>
#include <array>

namespace castrel {

namespace {
// Indexed by the ordinal of TFeedType, so the order must follow the enum. The last text also
// serves values beyond the table.
constexpr std::array<const char *, 7> kFeedTypeTexts = {
    "RSS 0.91", "RSS 0.92", "RSS 2.0", "Podcast", "Atom", "RDF", "Unbekannt",
};
constexpr std::array<const char *, 7> kDayNames = {
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday",
};

// Letters outside A to Z are compared byte by byte, whatever the locale. The size test comes first
// because std::equal reads as many characters from b as a has.
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}
} // namespace

std::string StrFeedType(TFeedType type)
{
    const auto index = static_cast<std::size_t>(type);
    return index < kFeedTypeTexts.size() ? kFeedTypeTexts[index] : kFeedTypeTexts.back();
}

std::string SkipDayName(int day)
{
    return day >= 0 && day < 7 ? kDayNames[static_cast<std::size_t>(day)] : "";
}

int StrToSkipDay(std::string_view name)
{
    for (std::size_t i = 0; i < kDayNames.size(); ++i) {
        if (equalsIgnoringAsciiCase(name, kDayNames[i]))
            return static_cast<int>(i);
    }
    return -1;
}

CategoryEntry SplitCategory(std::string_view entry)
{
    CategoryEntry split;
    for (std::size_t i = 0; i < entry.size(); ++i) {
        const char c = entry[i];
        // For the entry "a\=b=c=d" the escaped "=" joins the name, the next one splits, and the
        // result is name "a=b" with domain "c=d".
        if (c == '\\' && i + 1 < entry.size() && (entry[i + 1] == '=' || entry[i + 1] == '\\')) {
            split.name.push_back(entry[++i]);
        } else if (c == '=') {
            split.domain.assign(entry.substr(i + 1));
            split.hasDomain = true;
            break;
        } else {
            split.name.push_back(c);
        }
    }
    return split;
}

std::string JoinCategory(const CategoryEntry &category)
{
    const std::string_view name = category.name;
    std::string entry;
    entry.reserve(name.size() + category.domain.size() + 1);
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // A backslash stands for itself unless an "=" or a backslash follows it, which the
        // next one or a domain's "=" would be; one at the end is written doubled, since the
        // editors add the "=" of an empty domain to a line without one.
        const bool beforeEscapable =
            i + 1 >= name.size() || name[i + 1] == '=' || name[i + 1] == '\\';
        if (c == '=' || (c == '\\' && beforeEscapable))
            entry.push_back('\\');
        entry.push_back(c);
    }
    // The domain needs no escaping, since SplitCategory takes everything after the splitting "="
    // unchanged.
    if (category.hasDomain)
        entry.append("=").append(category.domain);
    return entry;
}

const char *ListErrorTemplate(ListErrorCode code)
{
    switch (code) {
    case ListErrorCode::IndexOutOfRange:
        break;
    }
    return CASTREL_TRANSLATE_NOOP("CoreMessages", "Listenindex überschreitet das Maximum (%1)");
}

EListError::EListError(long long index)
    : CoreError(ErrorDomain::List, static_cast<int>(ListErrorCode::IndexOutOfRange),
                ListErrorTemplate(ListErrorCode::IndexOutOfRange), {std::to_string(index)}),
      m_index(index)
{}

void TFeedItemClass::checkIndex(int index, int limit) const
{
    if (index < 0 || index >= limit)
        throw EListError(index);
}

TFeedItem &TFeedItemClass::Items(int index)
{
    checkIndex(index, Count());
    // The entry lives on the heap behind its pointer, so the reference outlasts growth and
    // reordering of the list, until the entry itself is deleted.
    return *m_items[static_cast<std::size_t>(index)];
}

const TFeedItem &TFeedItemClass::Items(int index) const
{
    checkIndex(index, Count());
    return *m_items[static_cast<std::size_t>(index)];
}

int TFeedItemClass::Add(std::unique_ptr<TFeedItem> item)
{
    m_items.push_back(std::move(item));
    return Count() - 1;
}

void TFeedItemClass::Insert(int index, std::unique_ptr<TFeedItem> item)
{
    // The limit is one higher than elsewhere, so that index Count() appends.
    checkIndex(index, Count() + 1);
    m_items.insert(m_items.begin() + index, std::move(item));
}

void TFeedItemClass::Delete(int index)
{
    checkIndex(index, Count());
    m_items.erase(m_items.begin() + index);
}

void TFeedItemClass::Exchange(int index1, int index2)
{
    checkIndex(index1, Count());
    checkIndex(index2, Count());
    std::swap(m_items[static_cast<std::size_t>(index1)], m_items[static_cast<std::size_t>(index2)]);
}

void TFeedItemClass::DeleteMany(std::vector<int> indexes)
{
    // Checked before anything moves: one bad index leaves the whole list untouched.
    for (int index : indexes)
        checkIndex(index, Count());
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    std::size_t write = 0;
    std::size_t next = 0;
    // Closes the gaps in place. Deleting {1, 3} from five entries moves 2 to slot 1 and 4 to slot
    // 2, and write ends at 3.
    for (std::size_t read = 0; read < m_items.size(); ++read) {
        if (next < indexes.size() && static_cast<std::size_t>(indexes[next]) == read) {
            ++next;
            continue;
        }
        if (write != read)
            m_items[write] = std::move(m_items[read]);
        ++write;
    }
    // Cuts off the tail, destroying deleted entries that no kept one has overwritten.
    m_items.resize(write);
}

void TFeedItemClass::Move(int from, int to)
{
    checkIndex(from, Count());
    checkIndex(to, Count());
    // With A B C D, moving 1 to 3 gives A C D B, and 3 to 1 gives A D B C. Equal indexes change
    // nothing.
    auto first = m_items.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else if (from > to)
        std::rotate(first + to, first + from, first + from + 1);
}

} // namespace castrel
