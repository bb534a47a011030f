/*
 * Holds the category names as fixed tables and answers lookups on them: the whole list, one
 * category by its name, and the current name for an outdated one. The list is built once and
 * shared, and the lookups hand out pointers and views into it or into string literals, so a caller
 * has nothing to free. Each name that replaces an old one is also in the list, so it can be looked
 * up there in turn.
 */
#include "apple_categories.h"

namespace castrel {

const std::vector<AppleCategory> &AppleCategories()
{
    // Built on the first call and kept until the program ends; C++ makes this initialisation
    // thread-safe. Empty braces mark a category without subcategories, such as "Government".
    static const std::vector<AppleCategory> categories = {
        {"Arts", {"Books", "Design", "Fashion & Beauty", "Food", "Performing Arts", "Visual Arts"}},
        {"Business",
         {"Careers", "Entrepreneurship", "Investing", "Management", "Marketing", "Non-Profit"}},
        {"Comedy", {"Comedy Interviews", "Improv", "Stand-Up"}},
        {"Education", {"Courses", "How To", "Language Learning", "Self-Improvement"}},
        {"Fiction", {"Comedy Fiction", "Drama", "Science Fiction"}},
        {"Government", {}},
        {"History", {}},
        {"Health & Fitness",
         {"Alternative Health", "Fitness", "Medicine", "Mental Health", "Nutrition", "Sexuality"}},
        {"Kids & Family",
         {"Education for Kids", "Parenting", "Pets & Animals", "Stories for Kids"}},
        {"Leisure",
         {"Animation & Manga", "Automotive", "Aviation", "Crafts", "Games", "Hobbies",
          "Home & Garden", "Video Games"}},
        {"Music", {"Music Commentary", "Music History", "Music Interviews"}},
        {"News",
         {"Business News", "Daily News", "Entertainment News", "News Commentary", "Politics",
          "Sports News", "Tech News"}},
        {"Religion & Spirituality",
         {"Buddhism", "Christianity", "Hinduism", "Islam", "Judaism", "Religion", "Spirituality"}},
        {"Science",
         {"Astronomy", "Chemistry", "Earth Sciences", "Life Sciences", "Mathematics",
          "Natural Sciences", "Nature", "Physics", "Social Sciences"}},
        {"Society & Culture",
         {"Documentary", "Personal Journals", "Philosophy", "Places & Travel", "Relationships"}},
        {"Sports",
         {"Baseball", "Basketball", "Cricket", "Fantasy Sports", "Football", "Golf", "Hockey",
          "Rugby", "Running", "Soccer", "Swimming", "Tennis", "Volleyball", "Wilderness",
          "Wrestling"}},
        {"Technology", {}},
        {"True Crime", {}},
        {"TV & Film",
         {"After Shows", "Film History", "Film Interviews", "Film Reviews", "TV Reviews"}},
    };
    return categories;
}

// Compares the top-level names byte for byte, so "arts" and the subcategory "Books" both give
// null.
const AppleCategory *FindAppleCategory(std::string_view name)
{
    for (const AppleCategory &category : AppleCategories()) {
        if (category.name == name)
            return &category;
    }
    return nullptr;
}

std::string_view AppleCategoryReplacement(std::string_view oldName)
{
    struct Renamed
    {
        std::string_view oldName, newName;
    };
    // A name on the right has to be spelled exactly as in AppleCategories(), or looking up the
    // replacement finds nothing.
    static constexpr Renamed kRenamed[] = {
        {"Games & Hobbies", "Leisure"},
        {"Science & Medicine", "Science"},
        {"Government & Organizations", "Government"},
        {"News & Politics", "News"},
        {"Sports & Recreation", "Sports"},
        {"TV and Film", "TV & Film"},
        {"Religion and Spirituality", "Religion & Spirituality"},
    };
    for (const Renamed &r : kRenamed) {
        if (r.oldName == oldName)
            return r.newName;
    }
    // Current names end here too: "Leisure" gives an empty view, which means "nothing to replace"
    // and not "unknown category".
    return {};
}

} // namespace castrel
