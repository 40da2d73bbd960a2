#pragma once

#include "Elements.h"

#include <array>
#include <tuple>

namespace Orvek_WDF
{
/** The elements that hang on one root, in port order.

    It knows each by its own class, so a sample's waves pass without a virtual call: those would cost
    as much as all the arithmetic. */
template <typename T, typename... Elements>
class Ports
{
public:
    static constexpr int size = sizeof...(Elements);

    /** The ports that can send a wave, which is all but the resistors. */
    static constexpr auto reflecting = []
    {
        constexpr std::array absorbs { std::is_same_v<Elements, Resistor<T>>... };
        std::array<int, std::ranges::count (absorbs, false)> indices {};

        for (int port = 0, found = 0; port < size; ++port)
            if (! absorbs[port])
                indices[found++] = port;

        return indices;
    }();

    Ports() = default;
    explicit Ports (Elements&... elementsToUse) : elements { &elementsToUse... } {}

    /** Calls visit (element, port number) for each. */
    template <typename Visitor>
    void forEach (Visitor&& visit) const
    {
        auto port = 0;
        std::apply ([&] (auto... element) { (visit (static_cast<Elements&> (*element), port++), ...); }, elements);
    }

    int indexOf (const WDF<T>& element) const
    {
        return (int) (std::ranges::find (elements, &element) - elements.begin());
    }

    /** The port resistances, after those of any ports that come first. */
    template <typename... Leading>
    auto resistances (Leading... leading) const
    {
        return std::apply ([&] (auto*... element) { return std::array { leading..., element->R... }; }, elements);
    }

private:
    std::array<WDF<T>*, size> elements {};
};

template <typename First, typename... Others>
Ports (First&, Others&...) -> Ports<decltype (First::R), First, Others...>;
} // namespace Orvek_WDF
