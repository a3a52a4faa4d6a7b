// Rounds of "every crowded pair gives one step" until no pair is crowded or nothing can give.
#include "Gameplay/Map/NodeLabelLayout.h"

#include <algorithm>

namespace Gameplay::Map {

namespace {
// Enough for every label to take each of its steps; a map settles in far fewer.
constexpr int MAX_ROUNDS = 64;

float Area(const Engine::Rect& rect) { return rect.size.x * rect.size.y; }
}  // namespace

// Tests for overlap on both axes, with each far edge pushed out by GAP. The comparisons are
// strict: if a ends at x = 10 and b starts at x = 14, 14 < 14 fails and the pair is not crowded.
bool NodeLabelLayout::Crowd(const Engine::Rect& a, const Engine::Rect& b) {
    return a.position.x < b.Max().x + GAP && b.position.x < a.Max().x + GAP && a.position.y < b.Max().y + GAP &&
           b.position.y < a.Max().y + GAP;
}

bool NodeLabelLayout::GiveWay(NodeUI& overlay) {
    const float scale = overlay.LabelScale();
    if (scale > NodeUI::MIN_FIT_SCALE) {
        // The clamp lands exactly on the minimum, so the test above then fails and the next call
        // moves on to the compact form.
        overlay.SetLabelScale(std::max(NodeUI::MIN_FIT_SCALE, scale * SHRINK_STEP));
        return true;
    }
    if (overlay.IsCompactLabel()) return false;
    overlay.SetCompactLabel(true);
    return true;
}

void NodeLabelLayout::Arrange(const std::vector<NodeUI*>& overlays) {
    // Kept index for index with overlays; an entry must be re-read whenever its label changes.
    std::vector<Engine::Rect> rects(overlays.size());
    for (size_t i = 0; i < overlays.size(); ++i) rects[i] = overlays[i]->LabelRect();
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        bool changed = false;
        for (size_t i = 0; i < overlays.size(); ++i)
            for (size_t j = i + 1; j < overlays.size(); ++j) {
                if (!Crowd(rects[i], rects[j])) continue;
                // Areas are compared afresh at each visit, so the roles can swap between rounds; a
                // tie picks i.
                const bool iFirst = Area(rects[i]) >= Area(rects[j]);
                const size_t first = iFirst ? i : j, second = iFirst ? j : i;
                // GiveWay alters the label as it is asked, so second is tried only after first
                // refuses.
                const size_t moved = GiveWay(*overlays[first])    ? first
                                     : GiveWay(*overlays[second]) ? second
                                                                  : overlays.size();
                if (moved == overlays.size()) continue;
                rects[moved] = overlays[moved]->LabelRect();
                changed = true;
            }
        if (!changed) return;
    }
}

}  // namespace Gameplay::Map
