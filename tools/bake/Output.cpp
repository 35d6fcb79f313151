#include "Output.h"

#include "Files.h"

#include <fstream>

namespace bake {
namespace {

constexpr auto ledgerName = ".ledger";
constexpr auto noKey = "-";

} // namespace

Output::Output(fs::path folder) : m_folder(std::move(folder)) {
    std::ifstream ledger(m_folder / ledgerName);
    for (std::string key, name; std::getline(ledger, key, '\t') && std::getline(ledger, name);)
        m_previous[name] = key;
}

bool Output::keep(const std::string& key) {
    const std::scoped_lock lock(m_mutex);
    KeysByFile kept;
    for (const auto& [name, madeUnder] : m_previous) {
        if (madeUnder != key)
            continue;
        if (!fs::exists(m_folder / name))
            return false;
        kept[name] = key;
    }
    m_current.insert(kept.begin(), kept.end());
    return !kept.empty();
}

void Output::write(const std::string& key, const std::string& name, std::string_view bytes) {
    const std::scoped_lock lock(m_mutex);
    if (m_written++ == 0) {
        // Should this bake fail half way, the next must not trust the files that it touched.
        KeysByFile untrusted = m_previous;
        for (auto& entry : untrusted)
            entry.second = noKey;
        saveLedger(untrusted);
    }
    writeFile(m_folder / name, bytes);
    m_current[name] = key;
}

void Output::update(const std::string& name, std::string_view bytes) {
    const std::string key = digest(name + digest(bytes));
    if (!keep(key))
        write(key, name, bytes);
}

std::string Output::read(const std::string& name) const {
    return readFile(m_folder / name);
}

int Output::finish() {
    for (const auto& entry : m_previous)
        if (!m_current.contains(entry.first))
            fs::remove(m_folder / entry.first);
    if (m_written > 0 || m_current != m_previous)
        saveLedger(m_current);
    return m_written;
}

void Output::saveLedger(const KeysByFile& files) const {
    std::string text;
    for (const auto& [name, key] : files)
        text += key + '\t' + name + '\n';
    writeFile(m_folder / ledgerName, text);
}

} // namespace bake
