/*
 * Selects label names from a field table by feed type and sets the weight of the matching labels.
 * The marking touches just the names it is given, so on a change of type the old list must be
 * switched off before the new one is switched on.
 */
#include "required_fields.h"

#include "model/feed_fields.h"

#include <QLabel>
#include <QWidget>

using castrel::TFeedType;

namespace {

template <typename Record>
QStringList requiredLabels(const std::vector<castrel::FeedField<Record>> &fields, TFeedType type)
{
    QStringList labels;
    for (const castrel::FeedField<Record> &field : fields) {
        // A field without a label name has nothing on the form to mark.
        if (field.RequiredBy(type) && *field.label)
            labels << QString::fromLatin1(field.label);
    }
    return labels;
}

} // namespace

QStringList RequiredChannelLabels(TFeedType type)
{
    return requiredLabels(castrel::ChannelFields(), type);
}

QStringList RequiredEntryLabels(TFeedType type)
{
    return requiredLabels(castrel::ItemFields(), type);
}

void ApplyRequiredFields(QWidget *window, const QStringList &labelNames, bool on)
{
    if (!window)
        return;
    for (const QString &name : labelNames) {
        auto *label = window->findChild<QLabel *>(name);
        if (!label)
            continue;
        QFont font = label->font();
        font.setBold(on);
        label->setFont(font);
    }
}
