/*
 * Reads a track's file into its ground line and its sections. One pen draws everything from left
 * to right: a plateau and a bank, the level start, each section, then the level finish and the
 * closing bank. `drawSection` looks up the section's kind in a table, checks its keys and length,
 * and calls the kind's draw function, which sees only the pen and a Shape. Each section is stored
 * with its entry and its range of ground, from which props are placed later.
 */
#include "race/track/Track.h"

#include "engine/core/NearestName.h"
#include "race/track/GroundPen.h"
#include "race/track/Props.h"

#include <fmt/core.h>

namespace rivet {
namespace {

// Every track begins and ends on level ground between two banks.
constexpr float kBehindStart = 18;
// The start is at x 0, so the first section begins at x 26.
constexpr float kAfterStart = 26;
constexpr float kBeforeFinish = 14;
constexpr float kAfterFinish = 44;
constexpr float kBankWidth = 4;
constexpr float kBankHeight = 11;
/// More than the widest view can show beyond a bank.
constexpr float kPlateau = 40;
/// Hidden opponents wait at height 100, and must find the ground well below them.
constexpr float kHighestGround = 70;
/// The width of a cliff, which cannot quite be upright.
constexpr float kCliff = 1.2f;

// Smoothstep: 0 to 0, 0.5 to 0.5, 1 to 1. It is level at both ends, so a slope shaped by it joins
// level ground without a corner.
float eased(float t) { return t * t * (3 - 2 * t); }

/// A section's table, with the length that its kind's key gives.
struct Shape {
  // A reference, so a Shape must not outlive the entry it was made from.
  const DataNode& entry;
  float length;

  float rise() const { return entry.get("rise", 0.0f); }
  float positive(std::string_view key) const {
    const float value = entry.get<float>(key);
    if (value <= 0)
      entry[key].fail("must be above 0");
    return value;
  }
  // Rounded up, so 2.5 becomes 3, and 1 if it is missing. Hills need a whole number to end in a
  // trough.
  float count() const { return entry.find("count") ? std::ceil(positive("count")) : 1; }
};

void flat(GroundPen& pen, const Shape& shape) { pen.line({shape.length, shape.rise()}); }

void climb(GroundPen& pen, const Shape& shape) {
  pen.curve(shape.length, [rise = shape.entry.get<float>("rise")](float t) { return rise * eased(t); });
}

void hills(GroundPen& pen, const Shape& shape) {
  // direction(...).x is the cosine. With `count = 2` and `height = 3`, t = 0.25 gives 180 degrees
  // and the crest of 3, and t = 0.5 is back at 0. The rise is added on top.
  pen.curve(shape.length, [height = shape.entry.get<float>("height"), count = shape.count(), rise = shape.rise()](
                              float t) { return height * (1 - direction(360 * count * t).x) / 2 + rise * eased(t); });
}

void ramp(GroundPen& pen, const Shape& shape) {
  // Level at first and steepest at the lip, where the slope is 2 * height / length: 0.4 for a
  // height of 2 over 10.
  pen.curve(shape.length, [height = shape.positive("height")](float t) { return height * t * t; });
}

void landing(GroundPen& pen, const Shape& shape) {
  // The ramp in reverse: steepest where a truck comes down, and level at the end.
  pen.curve(shape.length, [depth = shape.positive("depth")](float t) { return -depth * t * (2 - t); });
}

void steps(GroundPen& pen, const Shape& shape) {
  const float tread = shape.length / shape.count();
  const float rise = shape.entry.get<float>("rise") / shape.count();
  // Steps up are slanted, so that a wheel can climb them.
  const float riser = std::min(rise > 0 ? 2.5f * rise : kCliff, tread / 2);
  for (int step = 0; step < shape.count(); ++step) {
    pen.line({riser, rise});
    pen.line({tread - riser, 0});
  }
}

void gap(GroundPen& pen, const Shape& shape) {
  const float depth = shape.positive("depth");
  // From the bottom up to the far side, which lies `rise` above the near one. With depth 3 and
  // rise 1 that is 4, so the gap must be at least 10 long.
  const float wayOut = depth + shape.rise();
  if (wayOut > shape.length * 0.4f)
    shape.entry.fail("a truck could not climb out: make the gap longer or shallower, or make it a pit");
  pen.line({kCliff, -depth});
  pen.curve(shape.length - kCliff, [wayOut](float t) { return wayOut * eased(t); });
}

void pit(GroundPen& pen, const Shape& shape) {
  const float depth = shape.positive("depth");
  pen.line({kCliff, -depth});
  pen.line({shape.length - 2 * kCliff, 0});
  pen.line({kCliff, depth + shape.rise()});
}

void pool(GroundPen& pen, const Shape& shape) {
  // The factor 2.6 brings the sides down to full depth at t = 0.38, and the bottom is flat until
  // 0.62. Both rims are at the same height, so there is no `rise`.
  pen.curve(shape.length,
            [depth = shape.positive("depth")](float t) { return -depth * eased(clamp01(std::min(t, 1 - t) * 2.6f)); });
}

struct Kind {
  // Names the kind, and is also the key whose value is the section's length.
  std::string_view key;
  void (*draw)(GroundPen&, const Shape&);
  std::vector<std::string_view> parameters;
  Track::Hollow hollow = Track::Hollow::None;
};

// The first kind whose key is in the entry wins. A second kind's key is then rejected as an
// unknown parameter.
const Kind kKinds[] = {{"flat", flat, {"rise"}},
                       {"climb", climb, {"rise"}},
                       {"hills", hills, {"height", "count", "rise"}},
                       {"ramp", ramp, {"height"}},
                       {"landing", landing, {"depth"}},
                       {"steps", steps, {"count", "rise"}},
                       {"gap", gap, {"depth", "rise"}, Track::Hollow::Gap},
                       {"pit", pit, {"depth", "rise"}, Track::Hollow::Pit},
                       {"pool", pool, {"depth"}, Track::Hollow::Pool}};

void drawPoints(GroundPen& pen, const DataNode& entry) {
  entry.allowOnly({"points", "sharp", "put", "coins"});
  // Points are relative to the section's start, which is put in here as (0, 0) and need not be in
  // the file.
  std::vector<Vec2> points{Vec2{}};
  for (const DataNode& point : entry["points"].items()) {
    if (point.as<Vec2>().x < points.back().x + GroundPen::kShortestStep)
      point.fail("each point must lie to the right of the one before");
    points.push_back(point.as<Vec2>());
  }
  if (!entry.get("sharp", false))
    return pen.spline(points);
  for (std::size_t i = 1; i < points.size(); ++i)
    pen.line(points[i] - points[i - 1]);
}

/// Returns the kind of hollow that the section is.
Track::Hollow drawSection(GroundPen& pen, const DataNode& entry) {
  if (entry.find("points")) {
    drawPoints(pen, entry);
    return Track::Hollow::None;
  }
  const Kind* kind = std::ranges::find_if(kKinds, [&](const Kind& one) { return entry.find(one.key) != nullptr; });
  if (kind == std::end(kKinds))
    entry.fail("a section needs a kind, such as flat = 20");
  std::vector<std::string> known{std::string(kind->key), "put", "coins"};
  known.insert(known.end(), kind->parameters.begin(), kind->parameters.end());
  for (const DataNode& item : entry.items())
    if (std::ranges::find(known, item.key()) == known.end())
      item.fail(noSuch(fmt::format("parameter of a {} section", kind->key), item.key(), known));

  const Shape shape{entry, entry.get<float>(kind->key)};
  // At least 1 for each hill or step. A hollow needs 4.8, so that a pit's two cliffs of 1.2 leave
  // a floor of 2.4 or more.
  const float shortest = kind->hollow == Track::Hollow::None ? shape.count() : 4 * kCliff;
  if (shape.length < shortest)
    entry[kind->key].fail(fmt::format("must be at least {:g} long", shortest));
  kind->draw(pen, shape);
  return kind->hollow;
}

} // namespace

Track Track::read(const DataNode& file) {
  file.allowOnly({"section"});
  // At x -62: the plateau ends at -22, and the bank comes down to height 0 at -18.
  GroundPen pen({-kBehindStart - kBankWidth - kPlateau, kBankHeight});
  pen.line({kPlateau, 0});
  pen.line({kBankWidth, -kBankHeight});
  pen.line({kBehindStart + kAfterStart, 0});

  std::vector<Section> sections;
  for (const DataNode& entry : file["section"].items()) {
    // Taken before drawing. Where the pen stands afterwards is the section's other end.
    const Vec2 from = pen.position();
    const Hollow hollow = drawSection(pen, entry);
    for (const DataNode& kind : entry.items("put"))
      if (!findProp(kind.key()))
        kind.failHere(fmt::format("no prop '{}'", kind.key()));
    sections.push_back({entry, hollow, from, pen.position(), entry.get("depth", 0.0f)});
    // The pen keeps the highest point so far, and the check follows each section, so the mistake
    // is reported at the first one that climbs too far.
    if (pen.highest() > kHighestGround)
      entry.fail(fmt::format("the ground must stay below {:g}", kHighestGround));
  }

  const Vec2 finish = pen.position() + Vec2{kBeforeFinish, 0};
  pen.line({kBeforeFinish + kAfterFinish, 0});
  // The foot of the closing bank, where the level run-out stops.
  const Vec2 end = pen.position();
  pen.line({kBankWidth, kBankHeight});
  pen.line({kPlateau, 0});
  return {std::move(sections), finish, end, pen.finish()};
}

Track Track::load(std::string_view name) { return read(DataNode::load(fmt::format("tracks/{}.toml", name))); }

} // namespace rivet
