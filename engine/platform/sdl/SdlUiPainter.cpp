// The UI pass: walks the canvases' elements bottom first and draws their images and texts.
#include "engine/platform/sdl/SdlUiPainter.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/sdl/TextAtlas.h"
#include "engine/platform/sdl/TriangleSubmitter.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGradient.h"
#include "engine/ui/UiSystem.h"

#include <SDL.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

namespace {

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Color ToSdl(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

// Where a text of `size` sits in `rect` under its alignment.
glm::vec2 AlignedOrigin(const Text& text, const Rect& rect, glm::vec2 size) {
    const glm::vec2 slack = rect.size - size;
    const float x = text.GetHorizontalAlignment() == HorizontalAlignment::Left    ? 0.0f
                    : text.GetHorizontalAlignment() == HorizontalAlignment::Right ? slack.x
                                                                                  : slack.x * 0.5f;
    const float y = text.GetVerticalAlignment() == VerticalAlignment::Top      ? 0.0f
                    : text.GetVerticalAlignment() == VerticalAlignment::Bottom ? slack.y
                                                                               : slack.y * 0.5f;
    return rect.position + glm::vec2(x, y);
}

}  // namespace

SdlUiPainter::SdlUiPainter(std::filesystem::path fontFile) : _fonts(std::move(fontFile)) {}

SdlUiPainter::~SdlUiPainter() = default;

Color SdlUiPainter::ButtonTint(const Button* button) {
    if (!button) return Color{1.0f};
    if (!button->Interactable()) return DisabledTint;
    if (button->IsPressed()) return {PressedShade, PressedShade, PressedShade, 1.0f};
    return Color{1.0f};
}

void SdlUiPainter::Paint(World&, SDL_Renderer* renderer) {
    _renderer = renderer;
    if (UiSystem* ui = UiSystem::Find()) {
        for (GameObject* element : ui->ElementsInDrawOrder()) {
            // Parents come before their children, so an animated element's parts are posed
            // before they are drawn.
            if (auto* animator = element->GetComponent<Animator>()) animator->SamplePose();
            if (const auto* image = element->GetComponent<Image>(); image && image->IsActiveAndEnabled())
                AddImage(*image);
            if (const auto* text = element->GetComponent<Text>(); text && text->IsActiveAndEnabled()) DrawText(*text);
        }
        if (const Button* focused = ui->FocusedButton()) AddFocusRing(*focused->ScreenRect());
    }
    Flush();
    _fonts.EndFrame();
    _shapes.EndFrame();
}

void SdlUiPainter::AddImage(const Image& image) {
    const auto* layout = image.GetComponent<RectTransform>();
    if (!layout) return;
    UiShape shape;
    shape.rect = layout->ScreenRect();
    shape.pivot = layout->Pivot();
    shape.roll = Roll(image.GetGameObject());
    shape.shape = image.Shape();
    shape.cornerRadius = image.CornerRadius();
    shape.fillMethod = image.GetFillMethod();
    shape.fillAmount = image.FillAmount();
    shape.color = image.GetColor() * ButtonTint(image.GetComponent<Button>());
    const auto* gradient = image.GetComponent<UiGradient>();
    shape.gradient = gradient && gradient->IsActiveAndEnabled() ? gradient : nullptr;
    AddShape(shape);
}

// The keys' focus: a ring just outside the focused button, over everything.
void SdlUiPainter::AddFocusRing(const Rect& button) {
    constexpr float GAP = 6.0f;
    constexpr float WIDTH = 6.0f;
    const Rect ring{button.position - glm::vec2(GAP + WIDTH), button.size + glm::vec2(2.0f * (GAP + WIDTH))};
    const std::array<Rect, 4> edges{
        Rect{ring.position, {ring.size.x, WIDTH}},
        Rect{{ring.position.x, ring.Max().y - WIDTH}, {ring.size.x, WIDTH}},
        Rect{ring.position, {WIDTH, ring.size.y}},
        Rect{{ring.Max().x - WIDTH, ring.position.y}, {WIDTH, ring.size.y}},
    };
    for (const Rect& edge : edges) {
        UiShape shape;
        shape.rect = edge;
        shape.color = FocusRingColor;
        AddShape(shape);
    }
}

void SdlUiPainter::AddShape(const UiShape& shape) {
    // A GPU renderer draws the shape from the atlas's white corner, with the texts, in one call,
    // its circles cut no finer than their size on the screen needs; the software renderer copies
    // it from the shape cache once it stays the same.
    const TextAtlas* atlas = _fonts.Atlas(_renderer);
    _shapeGeometry.clear();
    UiShapeGeometry::Append(shape, _shapeGeometry,
                            atlas ? CircleSegmentsOnScreen(shape.rect) : UiShapeGeometry::CircleSegments);
    const SDL_FPoint white = atlas ? atlas->WhiteTexel() : SDL_FPoint{0.0f, 0.0f};
    _shapeTriangles.clear();
    for (const UiVertex& vertex : _shapeGeometry)
        _shapeTriangles.push_back({{vertex.position.x, vertex.position.y}, ToSdl(vertex.color), white});
    SDL_FRect target;
    if (SDL_Texture* texture = atlas ? nullptr : _shapes.Find(_renderer, _shapeTriangles, target)) {
        Flush();  // what came before stays under the copy
        if (SDL_RenderCopyF(_renderer, texture, nullptr, &target) != 0) ReportFailure();
        return;
    }
    _batch.insert(_batch.end(), _shapeTriangles.begin(), _shapeTriangles.end());
}

void SdlUiPainter::DrawText(const Text& text) {
    const auto* layout = text.GetComponent<RectTransform>();
    if (!layout) return;
    const Color tint = ButtonTint(text.GetComponent<Button>());
    const Color color = text.GetColor() * tint;
    if (color.a <= 0.0f) return;
    Flush();  // everything drawn before the text stays under it
    const Color shadow = text.ShadowColor() * tint;
    if (shadow.a > 0.0f) DrawTextTexture(text, *layout, shadow, text.ShadowOffset());
    DrawTextTexture(text, *layout, color, glm::vec2(0.0f));
}

void SdlUiPainter::DrawTextTexture(const Text& text, const RectTransform& layout, Color color, glm::vec2 offset) {
    const TextTexture image = _fonts.Get(_renderer, text.GetText(), text.FontSize(), color);
    if (!image.texture) return;
    const Rect rect = layout.ScreenRect();
    // A scaled element scales its text with it, as it does its images.
    const glm::vec2 scale = rect.size / glm::max(layout.Size(), glm::vec2(1e-6f));
    const glm::vec2 size = glm::vec2(image.width, image.height) * glm::abs(scale);
    const glm::vec2 origin = AlignedOrigin(text, rect, size) + offset;
    const SDL_FRect target{origin.x, origin.y, size.x, size.y};
    const glm::vec2 pivot = rect.position + rect.size * layout.Pivot() - origin;
    const SDL_FPoint centre{pivot.x, pivot.y};
    SDL_SetTextureAlphaMod(image.texture, ToByte(color.a));
    const SDL_Rect source{image.x, image.y, image.width, image.height};
    SDL_RenderCopyExF(_renderer, image.texture, &source, &target, glm::degrees(Roll(text.GetGameObject())), &centre,
                      SDL_FLIP_NONE);
}

// With a text atlas the shapes were drawn from its white corner, so that they and the texts around
// them go to the GPU in one draw call.
void SdlUiPainter::Flush() {
    if (_batch.empty()) return;
    const TextAtlas* atlas = _fonts.Atlas(_renderer);
    const bool drawn = atlas ? SDL_RenderGeometry(_renderer, atlas->Texture(), _batch.data(),
                                                  static_cast<int>(_batch.size()), nullptr, 0) == 0
                             : TriangleSubmitter::Submit(_renderer, _batch);
    if (!drawn) ReportFailure();
    _batch.clear();
}

void SdlUiPainter::ReportFailure() {
    if (!_reportedFailure) Debug::LogError("Drawing the user interface failed: {0}", SDL_GetError());
    _reportedFailure = true;
}

// The canvas is drawn scaled to the output (SDL's logical size): the segments for the circle's
// radius in output pixels (an ellipse's longer one).
int SdlUiPainter::CircleSegmentsOnScreen(const Rect& rect) const {
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(_renderer, &scaleX, &scaleY);
    return UiShapeGeometry::CircleSegmentsFor(0.5f * std::max(rect.size.x * scaleX, rect.size.y * scaleY));
}

// The element's turn in the screen plane: the angle its rotation gives the x axis.
float SdlUiPainter::Roll(const GameObject& object) {
    const glm::vec3 axis = object.GetTransform().Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
    return std::abs(axis.y) < 1e-6f && axis.x >= 0.0f ? 0.0f : std::atan2(axis.y, axis.x);
}

}  // namespace Engine
