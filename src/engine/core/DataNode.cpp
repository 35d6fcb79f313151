/*
 * Turns TOML text into a tree of nodes that remember their file, line and key, so that a loader's
 * complaint can point at its source. Lookups by key record what was asked for and which entries
 * were read. After loading, requireAllRead uses both to report entries that nobody wanted and to
 * suggest the name that was probably meant.
 */
#include "engine/core/DataNode.h"

#include "engine/core/NearestName.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>
#include <charconv>
#include <limits>

namespace rivet {

struct TomlReader {
  // One copy of the name, shared by the nodes of the tree.
  std::shared_ptr<const std::string> file;

  DataNode read(const toml::node& source, std::string_view key) const {
    DataNode node;
    node.file_ = file;
    node.line_ = int(source.source().begin.line);
    node.key_ = key;
    if (const auto* table = source.as_table()) {
      std::vector<std::pair<const toml::key*, const toml::node*>> entries;
      for (const auto& [name, value] : *table)
        entries.emplace_back(&name, &value);
      // toml++ iterates a table by key, so the entries are put back in the order of the file.
      std::ranges::sort(entries, [](auto a, auto b) { return a.first->source().begin < b.first->source().begin; });
      for (const auto& [name, value] : entries)
        node.items_.push_back(read(*value, name->str()));
    } else if (const auto* array = source.as_array()) {
      // A table leaves the value at its default. List items take the list's key, so an error in
      // one still names the list.
      node.value_ = DataNode::List{};
      for (const toml::node& item : *array)
        node.items_.push_back(read(item, key));
    } else if (source.is_boolean()) {
      node.value_ = source.value_or(false);
    } else if (source.is_number()) {
      // Integers become doubles too; as<int> checks later that they are whole.
      node.value_ = source.value_or(0.0);
    } else if (source.is_string()) {
      node.value_ = source.value_or(std::string());
    } else {
      node.fail("dates are not used here");
    }
    return node;
  }
};

DataNode DataNode::load(std::string_view relative) { return parse(readContent(relative), std::string(relative)); }

DataNode DataNode::parse(std::string_view text, std::string fileName) {
  try {
    // Only syntax errors are translated here. A ContentError from the reader already carries its
    // line and passes through.
    return TomlReader{std::make_shared<const std::string>(fileName)}.read(toml::parse(text), "");
  } catch (const toml::parse_error& error) {
    throw ContentError(fmt::format("{}:{}: {}", fileName, error.source().begin.line, error.description()));
  }
}

const DataNode* DataNode::find(std::string_view key) const {
  if (!isTable())
    fail("expected a table");
  // Remembered even if the key is absent, as a candidate for the suggestions of requireAllRead.
  if (std::ranges::find(asked_, key) == asked_.end())
    asked_.emplace_back(key);
  const auto entry = std::ranges::find(items_, key, &DataNode::key_);
  if (entry == items_.end())
    return nullptr;
  entry->read_ = true;
  return &*entry;
}

// If "mass" is missing and an unread "mas" is close enough to it, the error points at the line of
// "mas".
const DataNode& DataNode::operator[](std::string_view key) const {
  const DataNode* entry = find(key);
  if (entry)
    return *entry;
  // A required key that is missing is most often misspelt, and the slip is the line to show.
  for (const DataNode& other : items_)
    if (!other.read_ && nearestName(other.key_, {std::string(key)}) == key)
      other.fail(fmt::format("no such key; did you mean {}?", key));
  fail(fmt::format("\"{}\" is missing", key));
}

// Going through a table counts as reading all its entries, but tables nested in them are still
// checked on their own.
const std::vector<DataNode>& DataNode::items() const {
  if (!isList() && !isTable())
    fail("expected a list or a table");
  for (const DataNode& item : items_)
    item.read_ = true;
  return items_;
}

// A missing key counts as an empty list; a present one must still be a list or a table.
const std::vector<DataNode>& DataNode::items(std::string_view key) const {
  static const std::vector<DataNode> none;
  const DataNode* entry = find(key);
  return entry ? entry->items() : none;
}

template <> bool DataNode::as() const {
  if (!std::holds_alternative<bool>(value_))
    fail("expected true or false");
  return std::get<bool>(value_);
}

template <> double DataNode::as() const {
  // TOML allows inf and nan as numbers, and they are refused here.
  if (!isNumber() || !std::isfinite(std::get<double>(value_)))
    fail("expected a number");
  return std::get<double>(value_);
}

template <> float DataNode::as() const { return float(as<double>()); }

template <> int DataNode::as() const {
  const double number = as<double>();
  // 3.0 passes and 3.5 does not. The range is checked before the conversion, which would be
  // undefined beyond it.
  if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max())
    fail("expected a whole number");
  return int(number);
}

template <> std::string DataNode::as() const {
  if (!isText())
    fail("expected a text");
  return std::get<std::string>(value_);
}

template <> Vec2 DataNode::as() const {
  if (!isList() || items_.size() != 2)
    fail("expected [x, y]");
  return {items_[0].as<float>(), items_[1].as<float>()};
}

template <> Color DataNode::as() const {
  const auto text = as<std::string>();
  const char* end = text.data() + text.size();
  std::uint32_t bits = 0;
  // The parse must reach the end, so "#ff88zz" fails at its first z. The length is tested first,
  // so text[0] exists.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
    fail("expected a colour such as \"#ff8800\"");
  // "#ff880080" gives the bits 0xff880080: shifted by 8 they are the colour 0xff8800, and the low
  // byte, 128 / 255, is an alpha of about 0.5.
  return text.size() == 7 ? Color::hex(bits) : Color::hex(bits >> 8, float(bits & 255) / 255);
}

void DataNode::allowOnly(std::initializer_list<std::string_view> keys) const {
  if (!isTable())
    fail("expected a table");
  for (const DataNode& entry : items_)
    if (std::ranges::find(keys, entry.key_) == keys.end())
      entry.fail(noSuch("key", entry.key_, std::vector<std::string>(keys.begin(), keys.end())));
}

// Call this once loading is done, since an entry not yet read counts as unknown. It descends
// through lists as well, to reach the tables inside them.
void DataNode::requireAllRead(std::string_view noun) const {
  for (const DataNode& entry : items_) {
    if (isTable() && !entry.read_)
      entry.fail(noSuch(noun, entry.key_, asked_));
    entry.requireAllRead(noun);
  }
}

const std::string& DataNode::fileName() const {
  static const std::string none;
  return file_ ? *file_ : none;
}

std::string DataNode::toText() const {
  if (const auto* text = std::get_if<std::string>(&value_))
    return fmt::format("{:?}", *text);
  if (const auto* number = std::get_if<double>(&value_))
    return fmt::format("{}", *number);
  if (const auto* flag = std::get_if<bool>(&value_))
    return *flag ? "true" : "false";
  std::string text = isList() ? "[" : "{";
  // A text longer than its opening bracket already has an item, so a comma is due. A nested table
  // reads {"size" = [1.5, 2.5]}.
  for (const DataNode& item : items_)
    text += (text.size() > 1 ? ", " : "") + (isList() ? "" : fmt::format("{:?} = ", item.key_)) + item.toText();
  return text + (isList() ? "]" : "}");
}

std::string DataNode::where() const { return fmt::format("{}:{}", file_ ? *file_ : "", line_); }

// Gives "truck.toml:12: mass: expected a number"; the root has no key, so that part is left out.
void DataNode::fail(std::string_view reason) const {
  throw ContentError(fmt::format("{}: {}{}{}", where(), key_, key_.empty() ? "" : ": ", reason));
}

void DataNode::failHere(std::string_view reason) const { throw ContentError(fmt::format("{}: {}", where(), reason)); }

} // namespace rivet
