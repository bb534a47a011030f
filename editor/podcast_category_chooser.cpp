#include "podcast_category_chooser.h"

#include "model/podcast_categories.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const castrel::PodcastCategoryInfo *findIn(const std::vector<castrel::PodcastCategoryInfo> &list,
                                           const QString &name)
{
    for (const castrel::PodcastCategoryInfo &category : list) {
        if (fromView(category.name) == name)
            return &category;
    }
    return nullptr;
}

void addIfMissing(QComboBox *combo, const QString &text)
{
    if (combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
        combo->addItem(text);
}

} // namespace

PodcastCategoryChooser::PodcastCategoryChooser(QComboBox *category, QComboBox *subCategory,
                                               QObject *parent)
    : QObject(parent), m_category(category), m_subCategory(subCategory)
{
    {
        const QSignalBlocker blocker(m_category);
        m_category->clear();
        for (const castrel::PodcastCategoryInfo &info : castrel::ApplePodcastCategories())
            m_category->addItem(fromView(info.name));
        m_category->setCurrentIndex(-1);
        m_category->setEditText(QString());
    }
    fillSubCategories(QString());
    connect(m_category, &QComboBox::currentTextChanged, this,
            &PodcastCategoryChooser::categoryEdited);
}

void PodcastCategoryChooser::fillSubCategories(const QString &category)
{
    const QString current = m_subCategory->currentText();
    const QSignalBlocker blocker(m_subCategory);
    m_subCategory->clear();
    m_subCategory->addItem(QString());
    const castrel::PodcastCategoryInfo *info = findIn(castrel::ApplePodcastCategories(), category);
    if (!info)
        info = findIn(castrel::FormerApplePodcastCategories(), category);
    if (info) {
        for (std::string_view sub : info->subcategories)
            m_subCategory->addItem(fromView(sub));
    }
    m_subCategory->setCurrentText(current);
}

void PodcastCategoryChooser::categoryEdited(const QString &category)
{
    if (m_setting)
        return;
    // The typed subcategory stays even when the new category lacks it: a category being
    // corrected letter by letter must not lose it.
    fillSubCategories(category);
}

void PodcastCategoryChooser::SetCategories(const QString &category, const QString &subCategory)
{
    m_setting = true;
    if (!category.isEmpty())
        addIfMissing(m_category, category);
    m_category->setCurrentText(category);
    m_setting = false;
    fillSubCategories(category);
    if (!subCategory.isEmpty())
        addIfMissing(m_subCategory, subCategory);
    m_subCategory->setCurrentText(subCategory);
}

QString PodcastCategoryChooser::Category() const
{
    return m_category->currentText();
}

QString PodcastCategoryChooser::SubCategory() const
{
    return m_subCategory->currentText();
}
