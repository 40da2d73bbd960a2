/*
 * Draws shapes and letters with cairo into an ink map, whose colour channels hold the two inks.
 * `fill`, `stroke` and `text` all set their ink through `begin`; the first two hand it a finished
 * path, while `text` builds its own letter by letter. Callers work in pixels, and the context
 * scales that up to the map's dots. When drawing is done, `print` hands out the map, and
 * `InkMap::at` reads how much of either ink covers a point.
 */
#include "Pen.h"

#include <cairo-ft.h>
#include <cstdint>
#include <stdexcept>

namespace
{
/** Opened by its path, because a search by name would quietly settle for another font. */
cairo_font_face_t* font()
{
    // Loaded once and kept for the rest of the run: cairo's font goes on using the FreeType face,
    // so that is not released here.
    static auto* const loaded = []
    {
        FT_Library library;
        FT_Face face;

        if (FT_Init_FreeType (&library) != 0 || FT_New_Face (library, ARTWORK_FONT, 0, &face) != 0)
            throw std::runtime_error ("Cannot read " ARTWORK_FONT);

        return cairo_ft_font_face_create_for_ft_face (face, FT_LOAD_NO_HINTING);
    }();

    return loaded;
}

/** Cairo does not kern. These pairs of the large names would gape; the result is a fraction of the font size. */
float kerning (const std::string& pair)
{
    // The last letter arrives without a partner, matches no pair and gets 0. At size 78, "TA"
    // closes up by 7.8.
    if (pair == "TA" || pair == "VA")
        return -0.1f;

    return pair == "RV" || pair == "VO" || pair == "OV" || pair == "KO" || pair == "LO" ? -0.045f : 0;
}
} // namespace

InkMap::InkMap (int width, int height)
    : surface (cairo_image_surface_create (CAIRO_FORMAT_RGB24, width * dotsPerPixel, height * dotsPerPixel),
               cairo_surface_destroy)
{}

InkMap::Cover InkMap::at (Vec2 p) const
{
    const auto width = cairo_image_surface_get_width (surface.get());
    const auto height = cairo_image_surface_get_height (surface.get());
    // Points beyond the map read the nearest dot on its edge.
    const auto x = std::clamp ((int) (p.x * dotsPerPixel), 0, width - 1);
    const auto y = std::clamp ((int) (p.y * dotsPerPixel), 0, height - 1);

    // The main ink is kept in the red channel and the accent in the green.
    const auto rgb =
        reinterpret_cast<const std::uint32_t*> (cairo_image_surface_get_data (surface.get()))[y * width + x];
    return { (float) (rgb >> 16 & 255) / 255, (float) (rgb >> 8 & 255) / 255 };
}

Path plot (const std::function<Vec2 (float)>& curve)
{
    // Both ends are included, which makes 481 points, so a circle ends where it began.
    constexpr int numSegments = 480;
    Path path;

    for (int i = 0; i <= numSegments; ++i)
        path.push_back (curve ((float) i / numSegments));

    return path;
}

Path circle (Vec2 centre, float radius)
{
    return plot ([=] (float t) { return centre + clockDirection (2 * pi * t) * radius; });
}

Pen::Pen (int width, int height) : map (width, height), context (cairo_create (map.surface.get()), cairo_destroy)
{
    // Line widths and font sizes are scaled along with the positions.
    cairo_scale (context.get(), InkMap::dotsPerPixel, InkMap::dotsPerPixel);
    cairo_set_line_cap (context.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join (context.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_font_face (context.get(), font());
}

void Pen::begin (Ink ink, const Path& path)
{
    // The comparisons give 1 or 0: pure red for the main ink, pure green for the accent and black
    // for `Ink::none`. The colours are opaque, so a new ink replaces the old one and `none`
    // erases.
    cairo_set_source_rgb (context.get(), ink == Ink::main, ink == Ink::accent, 0);
    // Measuring text leaves its path in the context, so the old path has to go first. After that,
    // cairo treats the first `cairo_line_to` as a move.
    cairo_new_path (context.get());

    for (const auto point : path)
        cairo_line_to (context.get(), point.x, point.y);
}

void Pen::fill (Ink ink, const Path& path)
{
    begin (ink, path);
    // Cairo closes an open path for filling, so callers need not return to the start.
    cairo_fill (context.get());
}

void Pen::stroke (Ink ink, const Path& path, float thickness)
{
    begin (ink, path);
    cairo_set_line_width (context.get(), thickness);
    cairo_stroke (context.get());
}

void Pen::text (Ink ink, const std::string& letters, Vec2 anchor, TextStyle style)
{
    auto* cr = context.get();
    cairo_set_font_size (cr, style.size);

    const auto outlineFrom = [&] (double left)
    {
        begin (ink);
        cairo_move_to (cr, left, anchor.y);

        for (size_t i = 0; i < letters.size(); ++i)
        {
            cairo_text_path (cr, letters.substr (i, 1).c_str());
            // `cairo_text_path` leaves the current point where the next letter would start;
            // tracking and kerning shift it from there.
            cairo_rel_move_to (cr, style.tracking + style.size * kerning (letters.substr (i, 2)), 0);
        }
    };

    double left, top, right, bottom;
    // The first pass only measures. If the letters extend from 2 to 102, their middle is at 52, so
    // the second pass starts 52 to the left of the anchor.
    outlineFrom (0);
    cairo_fill_extents (cr, &left, &top, &right, &bottom);

    outlineFrom (anchor.x - (left + right) / 2);
    cairo_fill_preserve (cr);
    // Half of the stroke falls inside the letters, so twice the spread makes them grow by the
    // spread itself.
    cairo_set_line_width (cr, 2 * style.spread);
    cairo_stroke (cr);
}

void Pen::mirrored (Vec2 origin, const std::function<void()>& drawHalf)
{
    // `drawHalf` runs twice, the second time with x negated: around an origin at 260, a point at
    // 208 lands on 468 and then on 52. Where the halves overlap, the second covers the first.
    for (const auto side : { 1, -1 })
    {
        cairo_save (context.get());
        cairo_translate (context.get(), origin.x, origin.y);
        cairo_scale (context.get(), side, 1);
        drawHalf();
        cairo_restore (context.get());
    }
}

InkMap Pen::print() const
{
    // Cairo requires a flush before the pixels are read directly, as `InkMap::at` does.
    cairo_surface_flush (map.surface.get());
    return map;
}
