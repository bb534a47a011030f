// Why libxml2 stopped reading, in this program's words: the common well-formedness errors of
// feeds (a mistyped end tag, a bare "&", a cut download, bytes of another encoding) get a
// German sentence that says what is wrong where; the rest keep libxml2's English words.
#pragma once

#include "xml_reader.h"

#include <libxml/xmlerror.h>

#include <string>

namespace castrel {

/// Fills stop's explanation and arguments from the error libxml2 reported.
void ExplainXmlStop(const xmlError &error, XmlReadStop &stop);

/// A stop of this program's own (too many attributes in a tag, an error libxml2 gave no
/// words for).
void ExplainTooManyAttributes(XmlReadStop &stop);
void ExplainNotWellFormed(XmlReadStop &stop);
void ExplainEmptyDocument(XmlReadStop &stop);
/// An entity no table names, in a document with a DTD.
void ExplainUndefinedEntity(XmlReadStop &stop, const std::string &name);
/// The file ends inside the element of that name, opened on that line.
void ExplainFileEnd(XmlReadStop &stop, const std::string &name, int line);
/// An entity of the file's DTD grows past the bound when it is expanded.
void ExplainEntityExpansion(XmlReadStop &stop, const std::string &name, const std::string &bound);
/// The declaration names an encoding that is not known.
void ExplainUnknownEncoding(XmlReadStop &stop, const std::string &name);

} // namespace castrel
