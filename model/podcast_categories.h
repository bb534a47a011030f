// Apple's podcast categories: the list directories accept today, each with its
// subcategories, and the former list that older feeds still carry.
#pragma once

#include <string_view>
#include <vector>

namespace castrel {

/// One top-level category and the subcategories that may be nested in it.
struct PodcastCategoryInfo
{
    std::string_view name;
    std::vector<std::string_view> subcategories;
};

/// Apple's current list (19 categories), in Apple's order, with exact spelling.
const std::vector<PodcastCategoryInfo> &ApplePodcastCategories();

/// The list of 2006 that Apple no longer accepts ("Games & Hobbies", ...). Feeds with these
/// names are still read and written unchanged.
const std::vector<PodcastCategoryInfo> &FormerApplePodcastCategories();

/// The current category of that exact name, or null.
const PodcastCategoryInfo *FindApplePodcastCategory(std::string_view name);

/// True when the pair is on Apple's current list: the category is, and the subcategory is
/// empty or one of its subcategories.
bool IsApplePodcastCategory(std::string_view category, std::string_view subcategory = {});

} // namespace castrel
