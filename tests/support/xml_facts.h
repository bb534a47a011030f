// What survives of an XML text, independent of layout and order among siblings: one fact
// per element (its ancestors, name, attributes and own text), comment and processing
// instruction. Tests compare the facts of a feed before and after a round trip.
#pragma once

#include "xmlio/xml_reader.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace castrel::test {

class XmlFacts final : public XmlEventHandler
{
public:
    /// Fact and how often it occurs.
    std::map<std::string, int> facts;

    static std::map<std::string, int> Of(std::string_view xml)
    {
        XmlFacts collector;
        ReadXml(xml, collector);
        return collector.facts;
    }

    /// The facts of `before` that `after` lacks (counted), as readable lines.
    static std::vector<std::string> Missing(std::string_view before, std::string_view after)
    {
        const auto a = Of(before);
        const auto b = Of(after);
        std::vector<std::string> missing;
        for (const auto &[fact, count] : a) {
            const auto found = b.find(fact);
            if (found == b.end() || found->second < count)
                missing.push_back(fact);
        }
        return missing;
    }

    void StartElement(std::string_view name, const XmlAttribute *attrs, std::size_t count) override
    {
        std::vector<std::string> attributes;
        for (std::size_t i = 0; i < count; ++i)
            attributes.push_back(std::string(attrs[i].name) + "=\"" + std::string(attrs[i].value) +
                                 "\"");
        std::sort(attributes.begin(), attributes.end());
        std::string element(name);
        for (const std::string &a : attributes)
            element += " " + a;
        m_open.push_back({std::string(name), element, {}});
    }
    void EndElement() override
    {
        Open open = std::move(m_open.back());
        m_open.pop_back();
        const auto first = open.text.find_first_not_of(" \t\r\n");
        const std::string text =
            first == std::string::npos
                ? std::string()
                : open.text.substr(first, open.text.find_last_not_of(" \t\r\n") - first + 1);
        ++facts[path() + "<" + open.element + ">" + text];
    }
    void Characters(std::string_view text) override
    {
        if (!m_open.empty())
            m_open.back().text.append(text);
    }
    void Comment(std::string_view text) override
    {
        ++facts[path() + "<!--" + std::string(text) + "-->"];
    }
    void ProcessingInstruction(std::string_view target, std::string_view data) override
    {
        ++facts[path() + "<?" + std::string(target) + " " + std::string(data) + "?>"];
    }

private:
    struct Open
    {
        std::string name, element, text;
    };
    std::string path() const
    {
        std::string p;
        for (const Open &o : m_open)
            p += "/" + o.name;
        return p + " ";
    }
    std::vector<Open> m_open;
};

} // namespace castrel::test
