#pragma once

#include "engine/core/roster.h"
#include "engine/scene/object.h"

namespace engine {

/// A component that can tell a `SizeFitter` how large its object should be.
class Measurable {
public:
    virtual Vec2 PreferredSize() const = 0;

protected:
    ~Measurable() = default;
};

/// A component that places or sizes rectangles in each frame's layout phase, after those below it have.
class LayoutRule : public Component, public Roster<LayoutRule> {
public:
    /// Does so now, for code that wants to read the result.
    virtual void LayOut() = 0;

private:
    class Pass;

    void OnEnable() override;
    void OnDisable() override { Leave(); }

    /// The order among the rules of one object.
    virtual int Stage() const = 0;
};

/// Sizes its rectangle to the text or the layout group on its object.
class SizeFitter final : public LayoutRule {
public:
    static void Describe(Type<SizeFitter>& type);

    void LayOut() override;

private:
    int Stage() const override { return 0; }

    bool horizontal = false;
    bool vertical = false;
};

/// Lines up its active children, which keep their sizes: rightwards in a row, or downwards in a column.
class LayoutGroup final : public LayoutRule, public Measurable {
public:
    static void Describe(Type<LayoutGroup>& type);

    Vec2 PreferredSize() const override;
    void LayOut() override;

private:
    int Stage() const override { return 1; }

    bool vertical = false;
    float spacing = 0;
    Vec2 padding;
    Vec2 align{0.5f};  ///< Where the line sits in the room that is left over; (0, 0) is the bottom left.
};

/// Sets its active children in rows of equal cells from the top down, as many to a row as its width allows.
class GridLayout final : public LayoutRule, public Measurable {
public:
    static void Describe(Type<GridLayout>& type);

    Vec2 PreferredSize() const override;
    void LayOut() override;

private:
    int Stage() const override { return 1; }
    int Columns() const;

    Vec2 cell;  ///< A child sits in the middle of its cell, and keeps its size.
};

}  // namespace engine
