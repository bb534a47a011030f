/*
 * Keeps two editable combo boxes in step: one offers Apple's podcast categories, the other the
 * subcategories of whatever the first one holds. An item shows a translated name and carries
 * Apple's English name as its data, so reading a box goes from the shown text back to the English
 * name, and text that matches no item passes through as typed. A change in the category box
 * reaches categoryEdited, which refills the subcategory box but keeps its value. SetCategories
 * sets both boxes from a feed and holds that reaction back with m_setting until it has refilled
 * the second box itself.
 */
#include "podcast_category_chooser.h"

#include "model/podcast_categories.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>

#include <utility>

namespace {

// Apple's category names as the interface shows them; the feed keeps Apple's English ones.
const std::pair<const char *, const char *> kCategoryNames[] = {
    {"Arts", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Kunst")},
    {"Business", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Wirtschaft")},
    {"Comedy", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Comedy")},
    {"Education", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Bildung")},
    {"Fiction", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Fiktion")},
    {"Government", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Regierung")},
    {"History", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Geschichte")},
    {"Health & Fitness", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Gesundheit & Fitness")},
    {"Kids & Family", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Kinder & Familie")},
    {"Leisure", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Freizeit")},
    {"Music", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Musik")},
    {"News", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Nachrichten")},
    {"Religion & Spirituality",
     QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Religion & Spiritualität")},
    {"Science", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Wissenschaft")},
    {"Society & Culture", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Gesellschaft & Kultur")},
    {"Sports", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Sport")},
    {"Technology", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Technologie")},
    {"True Crime", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "True Crime")},
    {"TV & Film", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "TV & Film")},
    {"Books", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Bücher")},
    {"Design", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Design")},
    {"Fashion & Beauty", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Mode & Schönheit")},
    {"Food", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Essen")},
    {"Performing Arts", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Darstellende Kunst")},
    {"Visual Arts", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Bildende Kunst")},
    {"Careers", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Karriere")},
    {"Entrepreneurship", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Unternehmertum")},
    {"Investing", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Investieren")},
    {"Management", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Management")},
    {"Marketing", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Marketing")},
    {"Non-Profit", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Non-Profit")},
    {"Comedy Interviews", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Comedy-Interviews")},
    {"Improv", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Improvisation")},
    {"Stand-Up", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Stand-up")},
    {"Courses", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Kurse")},
    {"How To", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Anleitungen")},
    {"Language Learning", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Sprachen lernen")},
    {"Self-Improvement", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Selbstverbesserung")},
    {"Comedy Fiction", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Comedy-Fiktion")},
    {"Drama", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Drama")},
    {"Science Fiction", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Science-Fiction")},
    {"Alternative Health", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Alternative Medizin")},
    {"Fitness", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Fitness")},
    {"Medicine", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Medizin")},
    {"Mental Health", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Psychische Gesundheit")},
    {"Nutrition", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Ernährung")},
    {"Sexuality", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Sexualität")},
    {"Education for Kids", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Bildung für Kinder")},
    {"Parenting", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Erziehung")},
    {"Pets & Animals", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Haustiere & Tiere")},
    {"Stories for Kids", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Geschichten für Kinder")},
    {"Animation & Manga", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Animation & Manga")},
    {"Automotive", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Automobil")},
    {"Aviation", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Luftfahrt")},
    {"Crafts", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Handwerk")},
    {"Games", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Spiele")},
    {"Hobbies", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Hobbys")},
    {"Home & Garden", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Haus & Garten")},
    {"Video Games", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Videospiele")},
    {"Music Commentary", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Musikkommentare")},
    {"Music History", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Musikgeschichte")},
    {"Music Interviews", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Musikinterviews")},
    {"Business News", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Wirtschaftsnachrichten")},
    {"Daily News", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Tagesnachrichten")},
    {"Entertainment News", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Unterhaltungsnachrichten")},
    {"News Commentary", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Nachrichtenkommentare")},
    {"Politics", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Politik")},
    {"Sports News", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Sportnachrichten")},
    {"Tech News", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Tech-Nachrichten")},
    {"Buddhism", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Buddhismus")},
    {"Christianity", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Christentum")},
    {"Hinduism", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Hinduismus")},
    {"Islam", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Islam")},
    {"Judaism", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Judentum")},
    {"Religion", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Religion")},
    {"Spirituality", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Spiritualität")},
    {"Astronomy", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Astronomie")},
    {"Chemistry", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Chemie")},
    {"Earth Sciences", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Geowissenschaften")},
    {"Life Sciences", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Biowissenschaften")},
    {"Mathematics", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Mathematik")},
    {"Natural Sciences", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Naturwissenschaften")},
    {"Nature", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Natur")},
    {"Physics", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Physik")},
    {"Social Sciences", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Sozialwissenschaften")},
    {"Documentary", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Dokumentation")},
    {"Personal Journals", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Persönliche Tagebücher")},
    {"Philosophy", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Philosophie")},
    {"Places & Travel", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Orte & Reisen")},
    {"Relationships", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Beziehungen")},
    {"Baseball", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Baseball")},
    {"Basketball", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Basketball")},
    {"Cricket", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Cricket")},
    {"Fantasy Sports", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Fantasy-Sport")},
    {"Football", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "American Football")},
    {"Golf", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Golf")},
    {"Hockey", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Eishockey")},
    {"Rugby", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Rugby")},
    {"Running", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Laufen")},
    {"Soccer", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Fußball")},
    {"Swimming", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Schwimmen")},
    {"Tennis", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Tennis")},
    {"Volleyball", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Volleyball")},
    {"Wilderness", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Wildnis")},
    {"Wrestling", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Wrestling")},
    {"After Shows", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "After-Shows")},
    {"Film History", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Filmgeschichte")},
    {"Film Interviews", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Filminterviews")},
    {"Film Reviews", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "Filmkritiken")},
    {"TV Reviews", QT_TRANSLATE_NOOP("PodcastCategoryChooser", "TV-Kritiken")},
};

// A string_view need not end in a zero byte, so its length is passed along instead of being
// searched for.
QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// How a category Apple names in English is shown; other names as they are.
QString shownName(const QString &name)
{
    // Searches from the top for an exact, case-sensitive match: "Arts" gives the translation of
    // "Kunst", or "Kunst" itself when no translation is loaded, while "arts" matches nothing and
    // comes back unchanged.
    for (const auto &[english, shown] : kCategoryNames) {
        if (name == QLatin1String(english))
            return QCoreApplication::translate("PodcastCategoryChooser", shown);
    }
    // A name without a row in the table still has to appear in the box, so it is its own caption.
    return name;
}

// The result points into list and is good only as long as that list lives and is not changed. Null
// means no category has exactly this name, which is the normal case while somebody is still
// typing.
const castrel::PodcastCategoryInfo *findIn(const std::vector<castrel::PodcastCategoryInfo> &list,
                                           const QString &name)
{
    for (const castrel::PodcastCategoryInfo &category : list) {
        if (fromView(category.name) == name)
            return &category;
    }
    return nullptr;
}

/// An item shows the name in the interface language and holds Apple's.
void addName(QComboBox *combo, const QString &name)
{
    // The second argument lands in Qt::UserRole, the role that findData searches and itemData
    // reads by default.
    combo->addItem(shownName(name), name);
}

// Compares with the English names the items hold, not with their captions. MatchFixedString alone
// would ignore case; with MatchCaseSensitive added, a feed's "arts" gets an item of its own beside
// "Arts" and is kept exactly as the feed spells it. Such an item shows and holds the same text.
void addIfMissing(QComboBox *combo, const QString &name)
{
    if (combo->findData(name, Qt::UserRole, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
        combo->addItem(name, name);
}

/// Apple's name for what the box shows: the item's name, or the text as typed.
QString valueOf(const QComboBox *combo)
{
    // Starts from the text and not from currentIndex, because in an editable box the index can
    // still name the last item picked while the text has moved on.
    const QString text = combo->currentText();
    // With "Kunst" in the box the item is found and its data "Arts" is returned. "Kuns" has no
    // item, so the index is -1, the variant stays invalid and "Kuns" itself is the value. The
    // blank subcategory item holds a valid empty string and so yields an empty name.
    const int index = combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    const QVariant name = index >= 0 ? combo->itemData(index) : QVariant();
    return name.isValid() ? name.toString() : text;
}

// The reverse of valueOf: takes Apple's name and makes the box show the caption.
void showValue(QComboBox *combo, const QString &name)
{
    // Searching by the held name lets "Arts" select the item captioned "Kunst". A name without an
    // item goes into the edit line as it is. An empty name selects the blank item of the
    // subcategory box, and in the category box, which has no blank item, it empties the line.
    const int index =
        combo->findData(name, Qt::UserRole, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
    else
        combo->setEditText(name);
}

} // namespace

// The boxes belong to the caller and must outlive this object, which keeps plain pointers to them.
PodcastCategoryChooser::PodcastCategoryChooser(QComboBox *category, QComboBox *subCategory,
                                               QObject *parent)
    : QObject(parent), m_category(category), m_subCategory(subCategory)
{
    {
        // Keeps listeners of the box from hearing about the clearing and filling.
        const QSignalBlocker blocker(m_category);
        m_category->clear();
        for (const castrel::PodcastCategoryInfo &info : castrel::ApplePodcastCategories())
            addName(m_category, fromView(info.name));
        // Adding the first item to an empty combo box makes it current, so without this the first
        // category would look chosen before a feed is shown.
        m_category->setCurrentIndex(-1);
        m_category->setEditText(QString());
    }
    // An empty category leaves the second box with its blank item, so it is in a defined state
    // before the first SetCategories.
    fillSubCategories(QString());
    // This signal comes for a picked item as well as for each typed letter. Connecting after the
    // first fill keeps that fill from running categoryEdited.
    connect(m_category, &QComboBox::currentTextChanged, this,
            &PodcastCategoryChooser::categoryEdited);
}

// Rebuilds the list for category, which must be Apple's name and not the caption, and puts the
// former value back at the end.
void PodcastCategoryChooser::fillSubCategories(const QString &category)
{
    // Must be read before the box is cleared: "Bücher" can be turned into "Books" only while the
    // item that links the two is still there.
    const QString current = SubCategory();
    const QSignalBlocker blocker(m_subCategory);
    m_subCategory->clear();
    // The blank item lets the user choose no subcategory.
    m_subCategory->addItem(QString(), QString());
    // The current list is asked first, so a name on both lists gets its current subcategories.
    const castrel::PodcastCategoryInfo *info = findIn(castrel::ApplePodcastCategories(), category);
    if (!info)
        info = findIn(castrel::FormerApplePodcastCategories(), category);
    if (info) {
        for (std::string_view sub : info->subcategories)
            addName(m_subCategory, fromView(sub));
    }
    // Restores by Apple's name. If "Kunst" with "Bücher" is shortened to "Kuns", no list fits and
    // the box shows the held name "Books". Once "Kunst" is complete again, "Books" is found among
    // the items and the box shows "Bücher" as before.
    showValue(m_subCategory, current);
}

// The signal's argument is the shown caption, which the category lists do not know; Category()
// gives the name they are searched by.
void PodcastCategoryChooser::categoryEdited(const QString &)
{
    if (m_setting)
        return;
    // The typed subcategory stays even when the new category lacks it: a category being
    // corrected letter by letter must not lose it.
    fillSubCategories(Category());
}

// The order matters: the category goes first, because filling the subcategory list for it clears
// that list, and an item added for the feed's own subcategory earlier would be lost.
void PodcastCategoryChooser::SetCategories(const QString &category, const QString &subCategory)
{
    // Stops only this class's reaction. The box still sends its signals, so other listeners learn
    // of the new text.
    m_setting = true;
    if (!category.isEmpty())
        addIfMissing(m_category, category);
    showValue(m_category, category);
    m_setting = false;
    // Called directly, because the box sends no signal when its text is the same as before.
    fillSubCategories(category);
    // After the refill the box may still show the previous feed's subcategory. For "Arts" with
    // "Poetry" the value gets an item at the end of the list, and showValue below then replaces
    // the old one; an empty subcategory adds nothing and selects the blank item.
    if (!subCategory.isEmpty())
        addIfMissing(m_subCategory, subCategory);
    showValue(m_subCategory, subCategory);
}

// Gives Apple's English name for a listed category whatever language the box shows, which is the
// form the feed stores.
QString PodcastCategoryChooser::Category() const
{
    return valueOf(m_category);
}

// Also used by fillSubCategories to save the value across a refill, so it has to work with the
// items that are in the box at that moment.
QString PodcastCategoryChooser::SubCategory() const
{
    return valueOf(m_subCategory);
}
