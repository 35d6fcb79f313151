/*
 * Writes a run down as text, frame by frame, and later moves a ghost along it. When recording,
 * `Init` builds the header, `advance` adds an entry a frame and `SaveRecord` joins and stores
 * them. When playing, `loadRecord` has to succeed before `header` or `advance` is called, since
 * both read `_lineReaded` without testing that it has entries.
 */
#include "vehicle/rules/GhostTape.h"

#include "engine/core/Object.h"
#include "engine/core/SplitText.h"
#include "engine/storage/Preferences.h"

#include <fmt/core.h>

#include <charconv>

namespace rivet {
namespace {

constexpr std::size_t kHeaderFields = 8;
/// The ghost stops this many entries short of the end.
constexpr std::size_t kUnplayedEntries = 10;

/// With a decimal point or, as in records from some phones, a comma.
std::optional<float> parseNumber(std::string_view written) {
  std::string text(written);
  std::ranges::replace(text, ',', '.');
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  constexpr float kLargest = 1e6f;
  // The whole text must be a number: `12a` fails because `stop` falls short of the end. The limit
  // also turns away infinity and NaN, and keeps the value in range for the conversion to `int` in
  // `header`.
  return error == std::errc() && stop == end && std::abs(value) < kLargest ? std::optional(value) : std::nullopt;
}

} // namespace

std::string GhostTape::recordName(int location, int level, int truck) {
  return fmt::format("{}_{}_{}", location, level, truck);
}

void GhostTape::Init(Objects _wheels, Object& _body, std::string _ghostRecName, int engine, int turbo, int body,
                     int wheels, int AbsorsType, std::span<const int> TuningType, int PaintType, int color) {
  Wheels = std::move(_wheels);
  Body = _body;
  _recordName = std::move(_ghostRecName);
  std::string rams;
  // One digit a slot: 0, -1, 2, 0 become `1031`. `header` reads them back character by character,
  // so a slot has to lie between -1 and 8.
  for (int slot : TuningType)
    rams += std::to_string(slot + 1);
  tempShadowCar =
      fmt::format("{} {} {} {} {} {} {} {}", engine, turbo, body, wheels, AbsorsType, rams, PaintType + 1, color);
}

void GhostTape::SaveRecord() {
  if (shadowList.empty())
    return;
  // The old keys go first, since the new record's own key may be among them.
  for (const std::string& key : keysOfLevel())
    preferences().remove(key);
  std::string record = tempShadowCar + _separator;
  for (const std::string& entry : shadowList)
    record += entry;
  preferences().setText(_recordName, record);
}

bool GhostTape::loadRecord() {
  const std::vector<std::string> keys = keysOfLevel();
  if (keys.empty())
    return false;
  _recordName = keys.front();
  const std::string record = preferences().text(_recordName);
  const std::vector<std::string_view> entries = splitText(record, _separatorS);
  // The pieces are views into the local `record`, so they are copied into strings that outlast it.
  _lineReaded.assign(entries.begin(), entries.end());
  i = 0;
  return !_lineReaded.empty();
}

std::optional<GhostTape::Header> GhostTape::header() const {
  const std::vector<std::string_view> fields = splitText(_lineReaded.front(), _separator);
  if (fields.size() < kHeaderFields)
    return std::nullopt;
  bool sound = true;
  const auto number = [&sound](std::string_view text) {
    const auto value = parseNumber(text);
    sound = sound && value;
    return int(value.value_or(0));
  };
  std::vector<int> rams;
  for (const char& digit : fields[5])
    rams.push_back(number({&digit, 1}) - 1);
  const Header read{number(fields[0]), number(fields[1]), number(fields[2]), number(fields[3]), number(fields[4]), rams,
                    number(fields[6]), number(fields[7])};
  return sound ? std::optional(read) : std::nullopt;
}

bool GhostTape::advance() {
  if (!isWrite)
    return playFrame();
  recordFrame();
  return true;
}

std::vector<std::string> GhostTape::keysOfLevel() const {
  std::vector<std::string> keys;
  for (char truck = '0'; truck <= '9' && !_recordName.empty(); ++truck) {
    std::string key = _recordName;
    // Only the last character changes: `2_5_3` leads to tries from `2_5_0` to `2_5_9`, and the
    // lowest truck found comes first.
    key.back() = truck;
    if (preferences().has(key))
      keys.push_back(std::move(key));
  }
  return keys;
}

void GhostTape::recordFrame() {
  if (!Body)
    return SaveRecord();
  const Vec2 at = Body->position();
  shadowList.push_back(fmt::format("{:.2f} {:.2f} {:.0f}{}", at.x, at.y, positiveAngle(Body->angle()), _separatorS));
}

bool GhostTape::playFrame() {
  const std::vector<std::string_view> fields = splitText(_lineReaded[i], _separator);
  // The header is joined to the first frame by a space and not by `|`, so entry 0 has eleven
  // fields and its x is the ninth.
  const std::size_t first = i == 0 ? kHeaderFields : 0;
  if (!Body || fields.size() < first + 3)
    return false;
  const auto x = parseNumber(fields[first]);
  const auto y = parseNumber(fields[first + 1]);
  const auto angle = parseNumber(fields[first + 2]);
  if (!x || !y || !angle)
    return false;

  Body->setPosition({*x, *y});
  Body->setAngle(*angle);
  for (Object* wheel : Wheels)
    if (wheel)
      wheel->setAngle(rotZ * float(i));
  // With 100 entries `i` stops at 90, and the ghost then stays in that place while the result
  // remains true. A record of ten entries or fewer never leaves entry 0.
  if (i + kUnplayedEntries < _lineReaded.size())
    ++i;
  return true;
}

} // namespace rivet
