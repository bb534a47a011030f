/*
 * Holds two fixed category tables and answers whether a category, alone or with a subcategory,
 * belongs to the first of them. FindApplePodcastCategory searches that table by name, and
 * IsApplePodcastCategory builds on it to check the pair. The second table is only handed out:
 * neither lookup consults it, so a name found solely there, such as "Games & Hobbies", is unknown
 * to both.
 */
#include "podcast_categories.h"

#include <algorithm>

namespace castrel {

// The list is built on the first call, which C++ makes thread-safe, and lives until the program
// ends, so callers may hold on to the reference. The entries are not strictly sorted ("History"
// stands before "Health & Fitness"), so a binary search by name would not work. An empty inner
// list means a category without subcategories.
const std::vector<PodcastCategoryInfo> &ApplePodcastCategories()
{
    static const std::vector<PodcastCategoryInfo> list = {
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
    return list;
}

// Built and kept like the list above. The same name can have different subcategories in the two:
// "Literature" stands under "Arts" only here, and "Tech News" is under "Technology" here but under
// "News" there.
const std::vector<PodcastCategoryInfo> &FormerApplePodcastCategories()
{
    static const std::vector<PodcastCategoryInfo> list = {
        {"Arts",
         {"Design", "Fashion & Beauty", "Food", "Literature", "Performing Arts", "Visual Arts"}},
        {"Business",
         {"Business News", "Careers", "Investing", "Management & Marketing", "Shopping"}},
        {"Comedy", {}},
        {"Education",
         {"Education Technology", "Higher Education", "K-12", "Language Courses", "Training"}},
        {"Games & Hobbies", {"Automotive", "Aviation", "Hobbies", "Other Games", "Video Games"}},
        {"Government & Organizations", {"Local", "National", "Non-Profit", "Regional"}},
        {"Health", {"Alternative Health", "Fitness & Nutrition", "Self-Help", "Sexuality"}},
        {"Kids & Family", {}},
        {"Music", {}},
        {"News & Politics", {}},
        {"Religion & Spirituality",
         {"Buddhism", "Christianity", "Hinduism", "Islam", "Judaism", "Other", "Spirituality"}},
        {"Science & Medicine", {"Medicine", "Natural Sciences", "Social Sciences"}},
        {"Society & Culture", {"History", "Personal Journals", "Philosophy", "Places & Travel"}},
        {"Sports & Recreation", {"Amateur", "College & High School", "Outdoor", "Professional"}},
        {"Technology", {"Gadgets", "Podcasting", "Software How-To", "Tech News"}},
        {"TV & Film", {}},
    };
    return list;
}

// Compares exactly, including case and the plain "&": "arts" or "Health &amp; Fitness" gives null.
// Only top-level names are searched, so "Books" is not found either. The pointer leads into the
// static list and stays valid.
const PodcastCategoryInfo *FindApplePodcastCategory(std::string_view name)
{
    for (const PodcastCategoryInfo &category : ApplePodcastCategories()) {
        if (category.name == name)
            return &category;
    }
    return nullptr;
}

bool IsApplePodcastCategory(std::string_view category, std::string_view subcategory)
{
    const PodcastCategoryInfo *found = FindApplePodcastCategory(category);
    if (!found)
        return false;
    // An empty subcategory asks about the category alone, so "Government" with none is accepted,
    // while "Government" with "Local" is refused because its list is empty. A subcategory must
    // stand under the given category: "News" with "Politics" holds, "Arts" with "Politics" does
    // not.
    return subcategory.empty() ||
           std::find(found->subcategories.begin(), found->subcategories.end(), subcategory) !=
               found->subcategories.end();
}

} // namespace castrel
