// The labels of required fields per feed type (as the field table has them), and their
// marking in bold.
#pragma once

#include "model/feed_model.h"

#include <QStringList>

class QWidget;

/// Object names of the channel labels that a feed of this type must fill.
QStringList RequiredChannelLabels(castrel::TFeedType type);
/// Object names of the entry labels that an entry of a feed of this type must fill.
QStringList RequiredEntryLabels(castrel::TFeedType type);
/// Sets each named label below window bold (on) or plain (off); missing names are skipped.
void ApplyRequiredFields(QWidget *window, const QStringList &labelNames, bool on);
