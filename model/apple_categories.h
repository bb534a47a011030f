// The podcast categories Apple Podcasts accepts today, with their subcategories, and the
// names of the old list that feeds still carry.
#pragma once

#include <string_view>
#include <vector>

namespace castrel {

struct AppleCategory
{
    std::string_view name;
    std::vector<std::string_view> subcategories;
};

/// Apple's 19 categories in Apple's order.
const std::vector<AppleCategory> &AppleCategories();
/// The category of that exact name, or null.
const AppleCategory *FindAppleCategory(std::string_view name);
/// For a category name of Apple's old list ("Games & Hobbies"), the current name that
/// replaced it ("Leisure"); empty for any other name.
std::string_view AppleCategoryReplacement(std::string_view oldName);

} // namespace castrel
