// The podcast's category and subcategory as two editable drop-down lists with Apple's
// list: the subcategories offered follow the category, and a feed's own values that are
// not on the list are kept and shown.
#pragma once

#include <QObject>
#include <QString>

class QComboBox;

class PodcastCategoryChooser : public QObject
{
    Q_OBJECT
public:
    PodcastCategoryChooser(QComboBox *category, QComboBox *subCategory, QObject *parent = nullptr);

    /// Shows a feed's pair, adding either value to its list when it is not there.
    void SetCategories(const QString &category, const QString &subCategory);
    QString Category() const;
    QString SubCategory() const;

private:
    /// The subcategories of a category: Apple's current ones, for a name of the former list
    /// its former ones.
    void fillSubCategories(const QString &category);
    void categoryEdited(const QString &category);

    QComboBox *m_category;
    QComboBox *m_subCategory;
    bool m_setting = false;
};
