// Where the user should go to mend something the feed check found: a field of the channel or
// of an entry and, inside a field that holds records, the record and its member.
#pragma once

#include <QString>

struct FieldPlace
{
    /// The entry (from 0), or -1 for the channel.
    int item = -1;
    /// The model field's name in the field tables; empty: the entry or channel as a whole.
    QString field;
    /// The member inside the field's record, as "Role" or "Recipients.Split"; may be empty.
    QString member;
    /// The record in the field's list (or in the list the member names), -1 for none.
    int row = -1;
    /// The record in a list below that row (a source of an alternate file), -1 for none.
    int subRow = -1;
};
