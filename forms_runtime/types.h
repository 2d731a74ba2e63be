#pragma once
// Plain value types shared by designs, controls and hosts.

#include <cstdint>
#include <string_view>

namespace forms {

// Every position and size is in twips: 1/1440 inch, 15 to a pixel at 96 dpi.
using Twips = float;
inline constexpr Twips kTwipsPerPixel = 15.0f;

// Colours the platform decides; a host may map them to its theme.
enum class SystemColor : std::uint8_t { None, ButtonFace, ButtonText, WindowText, ActiveBorder };

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    SystemColor system = SystemColor::None;

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

constexpr Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {r, g, b, SystemColor::None}; }
constexpr Color systemColor(SystemColor which) { return {0, 0, 0, which}; }

// The classic values of the system colours, used where the host keeps no theme of its own.
constexpr Color resolve(Color c)
{
    switch (c.system) {
    case SystemColor::None: return c;
    case SystemColor::ButtonFace: return rgb(212, 208, 200);
    case SystemColor::ActiveBorder: return rgb(212, 208, 200);
    case SystemColor::ButtonText: return rgb(0, 0, 0);
    case SystemColor::WindowText: return rgb(0, 0, 0);
    }
    return c;
}

// A face named by the designs; an empty family is the runtime's default font.
struct Font {
    std::string_view family{};
    float points = 8.25f;
    bool bold = false;

    friend constexpr bool operator==(const Font&, const Font&) = default;
};

// A picture is named by the resource that holds it; two controls showing the same
// resource show the same picture. An empty name is no picture.
struct Picture {
    std::string_view resource{};

    bool empty() const { return resource.empty(); }
    friend constexpr bool operator==(const Picture&, const Picture&) = default;
};

enum class ControlKind : std::uint8_t { CommandButton, Label, Image, Timer, Frame, Line, Shape };
enum class Alignment : std::uint8_t { Left, Center };
enum class ShapeKind : std::uint8_t { Rectangle, Oval };

// What changed on a control, so a host can update only that.
enum class Property : std::uint8_t { Visible, Caption, Picture, Geometry, DragMode, Enabled, AccessibleName };

std::string_view kindName(ControlKind kind);

}  // namespace forms
