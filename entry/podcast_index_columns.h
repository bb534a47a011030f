// The columns and suggested values of the Podcast Index tables that the channel's page and
// the entry editor share: who takes part, free texts, value recipients.
#pragma once

#include "base/field_place.h"
#include "base/record_table.h"
#include "model/podcast_index.h"

#include <QCoreApplication>
#include <QStringList>

#include <string>
#include <vector>

class PodcastIndexColumns
{
    Q_DECLARE_TR_FUNCTIONS(PodcastIndexColumns)

public:
    static QList<RecordColumn> persons();
    static std::vector<std::string castrel::podcastindex::Person::*> personMembers();
    static QList<RecordColumn> txts();
    static std::vector<std::string castrel::podcastindex::Txt::*> txtMembers();
    /// The split column is the fourth, the fee flag the fifth.
    static QList<RecordColumn> recipients();
    static std::vector<std::string castrel::podcastindex::ValueRecipient::*> recipientMembers();
    static constexpr int RecipientSplit = 3;
    static constexpr int RecipientFee = 4;

    /// Starts the fields of every section of a page at one left edge, whatever the language
    /// makes of the longest label.
    static void alignLabels(QWidget *page);

    /// The object name of the control on a Podcast Index page that edits a field of the
    /// model, or the member of its record (the field's table, the recipients' table, the
    /// line of a single record's member, or else the first line of its section), for the
    /// check's jump to it; empty for a field the pages do not have.
    static QString controlOf(const QString &field, const QString &member = QString());

    /// After the jump has shown the control of a finding's place on a page (or in a window
    /// holding one): selects the record it names in its table and the member's cell; for a
    /// member of an alternate file (its sources, its integrity) the file's row first.
    static void showRecord(QWidget *window, const FieldPlace &place);

    /// Column captions in order, to retranslate a table.
    static QStringList captions(const QList<RecordColumn> &columns);

    // Values the documentation names; the fields take others too.
    /// The roles and groups of the person taxonomy as written (slugs), and as shown: the
    /// names of the namespace's German taxonomy, in the interface language.
    static QStringList personRoles();
    static QStringList personRoleNames();
    static QStringList personGroups();
    static QStringList personGroupNames();
    static QStringList valueTypes();
    static QStringList valueMethods();
    static QStringList locationRels();
};
