#pragma once

#include "render/Maths.h"

#include <cairo.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

/** Each ink replaces whatever lies under it; `none` uncovers the ground again. */
enum class Ink
{
    none,
    main,
    accent
};

/** A finished two-colour print. */
class InkMap
{
public:
    struct Cover
    {
        float main = 0, accent = 0;

        float total() const { return main + accent; }
    };

    /** How much of each ink lies at a point, from 0 to 1. */
    Cover at (Vec2) const;

private:
    friend class Pen;

    static constexpr int dotsPerPixel = 4;

    InkMap (int width, int height);

    std::shared_ptr<cairo_surface_t> surface;
};

using Path = std::vector<Vec2>;

/** The path that a curve follows while its argument goes from 0 to 1. */
Path plot (const std::function<Vec2 (float)>& curve);

Path circle (Vec2 centre, float radius);

/** Draws a two-colour print, in pixels. */
class Pen
{
public:
    struct TextStyle
    {
        float size;
        float tracking = 0; ///< Extra space between letters.
        float spread = 0;   ///< How far the letters are fattened on every side.
    };

    /** Throws std::runtime_error if the font cannot be read. */
    Pen (int width, int height);

    void fill (Ink, const Path&);
    void stroke (Ink, const Path&, float thickness);

    /** `anchor` is the middle of the base line. */
    void text (Ink, const std::string&, Vec2 anchor, TextStyle);

    /** Calls `drawHalf` twice with the origin moved to a point: once as it is and once mirrored from left to right. */
    void mirrored (Vec2 origin, const std::function<void()>& drawHalf);

    InkMap print() const;

private:
    void begin (Ink, const Path& = {});

    InkMap map;
    std::unique_ptr<cairo_t, decltype (&cairo_destroy)> context;
};
