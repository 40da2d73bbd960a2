#include "Logo.h"

#include "FuzzWave.h"

Image logo()
{
    constexpr Colour white { 0.92f, 0.9f, 0.86f }, copper { 0.85f, 0.3f, 0.11f };
    Image image (183, 67);

    // The right margin keeps the letters off the preset box, which the logo touches.
    Pen pen (image.width, image.height);
    pen.text (Ink::main, "TARVO", { 85, 40 }, { .size = 49, .tracking = 3, .spread = 0.3f });
    pen.stroke (Ink::accent, fuzzWave ({ 5, 55 }, { 165, 55 }, 5.5f, 4, 0.6f, 3), 4.5f);
    const auto print = pen.print();

    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
        {
            const auto cover = print.at ({ (float) x + 0.5f, (float) y + 0.5f });
            image.at (x, y) = { white * cover.main + copper * cover.accent, cover.total() };
        }

    // The editor shrinks it threefold without filtering it.
    return image.blurred (0.9f);
}
