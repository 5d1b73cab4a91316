/*
 * Unfolds a model's nested notation into a flat list of shapes and the holes cut into its walls.
 * `ReadList` passes each entry to `ReadEntry`, which adds the entry's settings to the inherited
 * `Context` and calls `ReadCopy` for each reflection and repeat; that adds shapes, or goes back to
 * `ReadList` for groups and other models. Order matters: a cut reworks the walls read so far and
 * leaves later ones whole. Bad input ends in `Fail`, and the code after such a call counts on it
 * not returning.
 */
#include "engine/core/log.h"
#include "engine/render/contour.h"
#include "engine/render/shape.h"
#include "engine/scene/codec.h"

namespace engine {
namespace {

// A new kind also needs a branch in `ReadCopy` or `ReadSolid`, since whatever they don't recognise
// is read as a rod.
constexpr std::string_view kKinds[] = {"box",   "sphere", "cylinder", "capsule", "cone",  "torus", "lathe",
                                       "prism", "group",  "use",      "slab",    "walls", "cut"};
// An entry may hold these beside its kind, whether or not that kind uses them. A key in neither
// list is refused, which catches misspellings.
constexpr std::string_view kSettings[] = {"at",    "turn", "scale", "repeat",  "mirror", "arc",   "sides",
                                          "from",  "to",   "depth", "color",   "colors", "shade", "round",
                                          "gloss", "glow", "tile",  "pattern", "accent", "room",  "solid"};
constexpr std::string_view kRepeatSettings[] = {"count", "step", "turn"};
constexpr int kDeepestNesting = 16;
constexpr int kMostCopies = 20'000;  ///< Of entries in one model, repeats and reflections counted.
constexpr int kMostSides = 256;
constexpr float kThinnestPiece = 1e-3f;

bool IsAmong(std::span<const std::string_view> keys, std::string_view key) {
    return std::ranges::find(keys, key) != keys.end();
}

template <class T>
T ValueOr(const Data& entry, std::string_view key, T fallback) {
    // A missing key keeps the fallback; `Inherit` passes the outer value here, which is how
    // settings reach nested entries.
    const Data* value = entry.Find(key);
    return value ? ReadAs<T>(*value) : fallback;
}

template <class T>
T ReadUpTo(const Data& value, T most) {
    const T number = ReadAs<T>(value);
    if (number < 0 || number > most) value.Fail(Format("expected a number from 0 to {}", most));
    return number;
}

/// The one member that says what the entry is.
const Data& KindOf(const Data& entry) {
    const Data* kind = nullptr;
    for (const Data& member : entry.Members()) {
        if (IsAmong(kSettings, member.Key())) continue;
        if (!IsAmong(kKinds, member.Key())) member.Fail("a shape has no such key");
        if (kind) member.Fail(Format("the shape is already a {}", kind->Key()));
        kind = &member;
    }
    if (!kind) entry.Fail("this names no shape, such as \"box\"");
    return *kind;
}

Mat4 Moved(Vec3 offset, Quat turn = {}) {
    return Compose(offset, turn, Vec3(1));
}

/// No mirroring, and then each combination of the named axes.
std::vector<Mat4> Reflections(const Data* axes) {
    std::vector<Mat4> reflections{Mat4(1)};
    if (!axes) return reflections;
    if (axes->Text().size() > 3) axes->Fail("there are only three axes");
    for (const char letter : axes->Text()) {
        if (letter < 'x' || letter > 'z') axes->Fail("the axes are x, y and z");
        // Loops over a copy, because adding to the vector while walking it would break the
        // iteration. Each letter doubles the list: "xz" gives none, x, z, and x with z.
        for (Mat4 reflection : std::vector(reflections)) {
            reflection[letter - 'x'] *= -1;
            reflections.push_back(reflection);
        }
    }
    return reflections;
}

std::vector<Mat4> Repeats(const Data* repeat) {
    if (!repeat) return {Mat4(1)};
    for (const Data& member : repeat->Members()) {
        if (!IsAmong(kRepeatSettings, member.Key())) member.Fail("a repeat has a count, a step and a turn");
    }
    const Vec3 step = ValueOr(*repeat, "step", Vec3());
    const Vec3 turn = ValueOr(*repeat, "turn", Vec3());
    std::vector<Mat4> copies;
    const int count = ReadUpTo((*repeat)["count"], kMostCopies);
    // The first copy stays in place and the others add up: a count of 3 with a step of 0.5 gives
    // offsets 0, 0.5 and 1. A count of 0 leaves the entry without any shape.
    for (float i = 0; i < count; ++i) copies.push_back(Moved(step * i, Euler(turn * i)));
    return copies;
}

/// Extents around the origin, or two corners.
Bounds ReadBox(const Data& value) {
    // Corners may come in any order, since the box grows to include both.
    const bool corners = value.Is(Data::Kind::List) && value.Items().size() == 2;
    if (!corners) return Bounds::Around({}, ReadAs<Vec3>(value));
    Bounds box = Bounds::Empty();
    for (const Data& corner : value.Items()) box.Include(ReadAs<Vec3>(corner));
    return box;
}

Shape BoxOf(Shape shape, const Bounds& box) {
    shape.size = box.Size();
    // Multiplied on the right, so the box is centred within the entry's own space, before its pose
    // and those of the groups around it.
    shape.matrix *= Moved(box.Center());
    return shape;
}

/// Sizes and places a cylinder, a capsule or a cone.
void ReadRod(const Data& entry, const Data& value, Shape& shape) {
    const bool capsule = value.Key() == "capsule";
    // Cylinders are cones whose ends are equally wide. A cone given a single width comes to a
    // point.
    const float taper = value.Key() == "cone" ? 0 : 1;
    shape.kind = capsule ? Shape::Kind::Capsule : Shape::Kind::Cone;
    if (entry.Find("from") || entry.Find("to")) {
        const Vec3 from = ReadAs<Vec3>(entry["from"]);
        const Vec3 to = ReadAs<Vec3>(entry["to"]);
        const Vec2 ends = ReadAs<Vec2>(value) * Vec2(1, value.Is(Data::Kind::Number) ? taper : 1);
        const Vec2 overhang = capsule ? ends / 2.0f : Vec2();  // Its points are the centres of its round ends.
        shape.size = {ends.x, Distance(from, to) + overhang.x + overhang.y, ends.y};
        // Ends of unequal width shift the middle. A capsule from y = 0 to y = 1 with diameters 0.2
        // and 0.4 has overhangs of 0.1 and 0.2, so it is 1.3 high with its middle at 0.55, and
        // spans -0.1 to 1.2.
        shape.matrix *= Moved((from + to + Normalized(to - from) * (overhang.y - overhang.x)) / 2.0f,
                              FromToRotation(kUp, to - from));
    } else if (value.Items().size() == 2) {
        // Two numbers are the bottom diameter and the height: a cone of [0.4, 1] becomes {0.4, 1,
        // 0}, a cylinder {0.4, 1, 0.4}.
        const Vec2 size = ReadAs<Vec2>(value);
        shape.size = {size, size.x * taper};
    } else {
        shape.size = ReadAs<Vec3>(value);
    }
}

std::vector<Vec2> ReadOutline(const Data& value, std::size_t fewest) {
    std::vector<Vec2> outline = ReadAs<std::vector<Vec2>>(value);
    if (outline.size() < fewest) value.Fail(Format("the outline needs at least {} points", fewest));
    return outline;
}

class ShapeReader {
public:
    /// What an entry hands down to those inside it.
    struct Context {
        // A template rather than a finished shape: its matrix leads from the entry's space to the
        // model's, and its surface and rounding are the defaults for whatever is inside.
        Shape shape;
        // Kept unread until a slab or walls ask for it, so a malformed room goes unnoticed where
        // nothing uses it.
        const Data* room = nullptr;
        int nesting = 0;
    };

    void ReadList(const Data& list, Context context) {
        // `context` is a copy, so this counts depth and not the number of lists. The model's own
        // list is the first level, and the seventeenth fails, which stops a model that uses
        // itself.
        if (++context.nesting > kDeepestNesting) list.Fail("the groups nest too deeply: does a model use itself?");
        for (const Data& entry : list.Items()) ReadEntry(entry, context);
    }

    std::vector<Shape> shapes;
    std::vector<Bounds> cuts;

private:
    static Context Inherit(const Data& entry, Context context) {
        Shape& shape = context.shape;
        Surface& surface = shape.surface;
        if (const Data* color = entry.Find("color")) {
            // The word "paint" gives an entry back to the renderer's paint, even inside a group
            // that has set a colour.
            const bool paint = color->Is(Data::Kind::Text) && color->Text() == "paint";
            surface.color = paint ? std::nullopt : std::optional(ReadAs<Color>(*color));
        }
        surface.shade = ValueOr(entry, "shade", surface.shade);
        surface.pattern = ValueOr(entry, "pattern", surface.pattern);
        surface.accent = ValueOr(entry, "accent", surface.accent);
        surface.tile = ValueOr(entry, "tile", surface.tile);
        surface.gloss = ValueOr(entry, "gloss", surface.gloss);
        surface.glow = ValueOr(entry, "glow", surface.glow);
        shape.round = ValueOr(entry, "round", shape.round);
        if (const Data* arc = entry.Find("arc")) shape.arc = ReadUpTo(*arc, 360.0f);
        if (const Data* sides = entry.Find("sides")) shape.sides = ReadUpTo(*sides, kMostSides);
        shape.solid = ValueOr(entry, "solid", shape.solid);
        if (const Data* room = entry.Find("room")) context.room = room;
        return context;
    }

    void ReadEntry(const Data& entry, const Context& outer) {
        const Data& kind = KindOf(entry);
        const Mat4 pose =
            Compose(ValueOr(entry, "at", Vec3()), ValueOr(entry, "turn", Quat()), ValueOr(entry, "scale", Vec3(1)));
        const std::vector<Color> colors = ValueOr(entry, "colors", std::vector<Color>());
        const std::vector<Mat4> repeats = Repeats(entry.Find("repeat"));
        Context context = Inherit(entry, outer);
        std::size_t copy = 0;
        for (const Mat4& reflection : Reflections(entry.Find("mirror"))) {
            for (const Mat4& repeat : repeats) {
                // Read from right to left: the entry is posed, then repeated, then mirrored, then
                // placed in its group. A repeat's turn therefore swings the entry around the
                // group's origin: placed at x = 1, with a count of 4 and a turn of 90 degrees
                // about y, it forms a ring. It starts from `outer` each time, so nothing builds up
                // from copy to copy.
                context.shape.matrix = outer.shape.matrix * reflection * repeat * pose;
                // The count runs on through the reflections, so 3 repeats mirrored once take two
                // colours as 1, 2, 1, then 2, 1, 2. These override the entry's own colour.
                if (!colors.empty()) context.shape.surface.color = colors[copy++ % colors.size()];
                ReadCopy(entry, kind, context);
            }
        }
    }

    void ReadCopy(const Data& entry, const Data& value, const Context& context) {
        // One counter serves the whole model, groups included, because nested repeats multiply:
        // three levels of 100 would ask for a million entries.
        if (++copies > kMostCopies) entry.Fail("the model has too many shapes");
        const std::string& kind = value.Key();
        if (kind == "group") {
            ReadList(value, context);
        } else if (kind == "use") {
            const Data* model = Content::Current().Find(value.Text());
            if (!model) value.Fail(Format("there is no model \"{}\"", value.Text()));
            // A model is either a bare list of shapes or an object that holds one.
            ReadList(model->Is(Data::Kind::List) ? *model : (*model)["shapes"], context);
        } else if (kind == "slab") {
            shapes.push_back(BoxOf(context.shape, RoomBetween(ReadAs<Vec2>(value), value, context)));
        } else if (kind == "walls") {
            // Bottom, top and thickness; only the first two go into `RoomBetween`.
            const Vec3 walls = ReadAs<Vec3>(value);
            AddWalls(context.shape, RoomBetween(walls, value, context), walls.z);
        } else if (kind == "cut") {
            // The hole is kept as upright bounds in the model's space, so a turned cut grows to
            // the box around it.
            Cut(ReadBox(value).Transformed(context.shape.matrix));
        } else {
            shapes.push_back(ReadSolid(entry, value, context.shape));
        }
    }

    static Shape ReadSolid(const Data& entry, const Data& value, Shape shape) {
        const std::string& kind = value.Key();
        if (kind == "box") return BoxOf(shape, ReadBox(value));
        if (kind == "sphere") {
            shape.kind = Shape::Kind::Sphere;
            shape.size = ReadAs<Vec3>(value);
        } else if (kind == "torus") {
            shape.kind = Shape::Kind::Torus;
            shape.size = {ReadAs<Vec2>(value), 0};
        } else if (kind == "lathe") {
            shape.kind = Shape::Kind::Lathe;
            shape.outline = ReadOutline(value, 2);
        } else if (kind == "prism") {
            shape.kind = Shape::Kind::Prism;
            shape.size.z = entry["depth"].Float();
            shape.outline = ReadOutline(value, 3);
            // Gives every prism outline the same sense of turning, whichever way round it was
            // drawn.
            if (SignedArea(shape.outline) < 0) std::ranges::reverse(shape.outline);
        } else {
            ReadRod(entry, value, shape);
        }
        return shape;
    }

    static Bounds RoomBetween(Vec2 heights, const Data& value, const Context& context) {
        if (!context.room) value.Fail("this needs a \"room\" on it or on a group around it");
        const Vec4 room = ReadAs<Vec4>(*context.room);
        // A room is written as x and z of one corner, then x and z of the opposite one: [0, 0, 4,
        // 3] with heights 0 and 2.5 spans {0, 0, 0} to {4, 2.5, 3}.
        return {{room.x, heights.x, room.y}, {room.z, heights.y, room.w}};
    }

    void AddWalls(Shape shape, const Bounds& room, float thickness) {
        shape.wall = true;
        // The walls stand inside the room's rectangle. The space taken out keeps the full height,
        // so no floor or ceiling is left over. A 4 by 3 m room with walls of 0.1 gets two 3 m long
        // and two of 3.8 between them.
        AddAllBut(shape, room, {room.min + Flat(Vec3(thickness)), room.max - Flat(Vec3(thickness))});
    }

    void Cut(const Bounds& hole) {
        cuts.push_back(hole);
        const auto isSpared = [&](const Shape& shape) { return !shape.wall || !shape.GetBounds().Intersects(hole); };
        const auto firstHit = std::stable_partition(shapes.begin(), shapes.end(), isSpared);
        // Moved out of `shapes` first, because `AddAllBut` adds to that vector and could move its
        // elements while they are being read.
        std::vector<Shape> hit(firstHit, shapes.end());
        shapes.erase(firstHit, shapes.end());
        for (Shape& wall : hit) {
            const Bounds box = wall.GetBounds();
            // The box is already in the model's space, so the old matrix would place it twice. The
            // pieces keep their `wall` mark, and later cuts can split them again.
            wall.matrix = Mat4(1);
            AddAllBut(wall, box, hole);
        }
    }

    /// Adds the boxes that are left of `box` around `hole`, the upright ones first.
    void AddAllBut(const Shape& shape, Bounds box, const Bounds& hole) {
        for (const int axis : {0, 2, 1}) {
            Bounds before = box, after = box;
            // Cuts off what lies before and after the hole on this axis and narrows the box to the
            // rest. A wall 4 m wide and 2.5 high with a door from x = 1 to 2, up to y = 2, leaves
            // uprights at 0 to 1 and 2 to 4, then a lintel from y = 2 to 2.5. The hole must meet
            // the box, or the pieces would reach past its far side.
            before.max[axis] = box.min[axis] = std::max(box.min[axis], hole.min[axis]);
            after.min[axis] = box.max[axis] = std::min(box.max[axis], hole.max[axis]);
            for (const Bounds& piece : {before, after}) {
                const Vec3 size = piece.Size();
                // Where the hole runs to the edge of the box or beyond, a piece has no thickness
                // and is dropped here.
                if (std::min({size.x, size.y, size.z}) > kThinnestPiece) shapes.push_back(BoxOf(shape, piece));
            }
        }
    }

    int copies = 0;
};

}  // namespace

Blueprint ReadShapes(const Data& list) {
    ShapeReader reader;
    // The empty context starts with an identity matrix and no colour, so entries that set none
    // take the renderer's paint.
    reader.ReadList(list, {});
    return {std::move(reader.shapes), std::move(reader.cuts)};
}

}  // namespace engine
