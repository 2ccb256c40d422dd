/*
 * Builds a pick list when it opens and destroys it when it closes. Open lays a cover with its own
 * canvas over the whole root rectangle; BuildPanel places a scrolling panel on it beside the
 * field, and BuildItem adds a button for each option. A row closes the list and then sets the
 * value, while a click on the cover only closes it. Every change of the value passes through
 * SetValueWithoutNotify, which clamps it and writes the caption.
 */
#include "engine/canvas/controls/Dropdown.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/scene/Scene.h"

namespace Kiln {
namespace {

constexpr int kListSortOrder = 30000;
constexpr float kGap = 4;
constexpr float kTextInset = 12;

// The new rectangle fills its parent. To place it otherwise, set the anchors first and then the
// offsets, which count from them.
RectTransform& CreateRect(std::string name, SceneObject& parent) {
    RectTransform& rect = RectTransform::Of(CreateObject(std::move(name), parent));
    rect.Stretch();
    return rect;
}

void AddBar(ScrollView& view, const Color& color) {
    RectTransform& track = CreateRect("Bar", view.Object());
    track.SetAnchors({1, 0}, {1, 1});
    track.SetOffsets({-14, kGap * 2}, {0, -kGap * 2});
    track.Object().AddComponent<Graphic>();

    RectTransform& handle = CreateRect("Handle", track.Object());
    handle.SetOffsets({5, 0}, {-5, 0});
    auto& image = handle.Object().AddComponent<Image>();
    image.m_Color = color;
    image.m_CornerRadius = 2;

    view.m_VerticalBar = track.Object().AddComponent<Scrollbar>();
    view.m_VerticalBar->m_Handle = handle;
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The rows hold indices into the old options, so the list has to go first.
    Close();
    m_Options = std::move(options);
    SetValueWithoutNotify(m_Value);
}

void Dropdown::SetValue(int index) {
    const int before = m_Value;
    SetValueWithoutNotify(index);
    // Compared after the clamp: with three options and value 2, setting 9 gives 2 again and raises
    // nothing.
    if (m_Value != before) ValueChanged(m_Value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // Without options the upper bound is -1, and the outer max turns that into 0. A value set
    // before the options is therefore lost.
    m_Value = std::max(0, std::min(index, static_cast<int>(m_Options.size()) - 1));
    if (m_Caption) m_Caption->SetText(m_Options.empty() ? "" : m_Options[static_cast<std::size_t>(m_Value)]);
}

void Dropdown::Open() {
    if (IsOpen() || m_Options.empty()) return;
    RectTransform* root = &Frame();
    while (root->Parent()) root = root->Parent();

    Ref<ScrollView> view;
    {
        const BuildScope scope;
        m_List = CreateRect("Dropdown List", root->Object()).Object();
        auto& canvas = m_List->AddComponent<Canvas>();
        canvas.m_OverrideSorting = true;
        canvas.m_SortOrder = kListSortOrder;
        m_List->AddComponent<LayoutElement>().m_IgnoreLayout = true;
        m_List->AddComponent<Graphic>();
        m_List->AddComponent<Button>().Clicked.Subscribe(*this, &Dropdown::Close);

        view = BuildPanel(*m_List).GetComponent<ScrollView>();
        for (int i = 0; i < static_cast<int>(m_Options.size()); ++i) BuildItem(*view->m_Content, i);
    }
    // At least 1, so that a single option does not divide by zero. With five options, value 1
    // scrolls to 1 - 1/4 = 0.75, where 1 is the top.
    const auto last = static_cast<float>(std::max<std::size_t>(m_Options.size() - 1, 1));
    view->SetNormalizedPosition(Axis::Vertical, 1 - static_cast<float>(m_Value) / last);
}

void Dropdown::Close() {
    if (m_List) Destroy(*m_List);
    m_List = nullptr;
}

void Dropdown::OnPointerClick(PointerEvent& /*event*/) {
    if (IsInteractable()) Open();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    SetValueWithoutNotify(m_Value);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list hangs from the root, not from this object, and would otherwise stay behind.
    Close();
}

RectTransform& Dropdown::BuildPanel(SceneObject& cover) const {
    const RectTransform& space = RectTransform::Of(cover);
    const Rect screen = Frame().ScreenRect();
    // Local rectangles have their origin at the pivot, but the panel is pinned to the cover's
    // bottom left, so the field is measured from that corner.
    const Vector2 origin = space.LocalRect().Min();
    const Rect field =
        Rect::FromMinMax(space.FromScreen(screen.Min()) - origin, space.FromScreen(screen.Max()) - origin);

    // Below the field, unless it does not fit there and there is more room above.
    const float contentHeight = static_cast<float>(m_Options.size()) * m_ItemHeight;
    // Ten options of height 44 with seven visible want 308 + 8 = 316. For a field from y 200 to
    // 244 in a cover 1000 high, 192 is free below and 748 above, so the panel opens upwards at
    // full height.
    const float wanted = std::min(contentHeight, static_cast<float>(m_MaxVisibleItems) * m_ItemHeight) + 2 * kGap;
    const float below = field.y - 2 * kGap;
    const float above = space.Size().y - field.YMax() - 2 * kGap;
    const bool opensDown = below >= wanted || below >= above;
    const float height = std::min(wanted, opensDown ? below : above);

    RectTransform& panel = CreateRect("Panel", cover);
    panel.Pin({0, 0}, {field.x, opensDown ? field.y - kGap - height : field.YMax() + kGap}, {field.width, height});
    auto& background = panel.Object().AddComponent<Image>();
    background.m_Color = m_ListColor;
    background.m_CornerRadius = m_CornerRadius;

    auto& view = panel.Object().AddComponent<ScrollView>();
    view.m_Movement = ScrollView::Movement::Clamped;
    view.m_Viewport = CreateRect("Viewport", panel.Object());
    view.m_Viewport->Stretch(kGap);
    view.m_Viewport->Object().AddComponent<RectMask>();
    view.m_Content = CreateRect("Content", view.m_Viewport->Object());
    view.m_Content->SetAnchors({0, 1}, {1, 1});
    view.m_Content->SetOffsets({0, -contentHeight}, {0, 0});
    AddBar(view, Colors::kWhite.WithAlpha(0.3F));
    return panel;
}

void Dropdown::BuildItem(RectTransform& content, int index) {
    const std::string& option = m_Options[static_cast<std::size_t>(index)];
    const float top = -static_cast<float>(index) * m_ItemHeight;
    RectTransform& row = CreateRect(option, content.Object());
    row.SetAnchors({0, 1}, {1, 1});
    row.SetOffsets({0, top - m_ItemHeight}, {0, top});
    row.Object().AddComponent<Image>().m_CornerRadius = m_CornerRadius - kGap;

    auto& button = row.Object().AddComponent<Button>();
    button.SetTints({.normal = {1, 1, 1, 0}, .highlighted = {1, 1, 1, 0.08F}, .pressed = {1, 1, 1, 0.16F}});
    button.Clicked.Subscribe(*this, [this, index] {
        // Closed first, so that a listener to the change finds the list already gone.
        Close();
        SetValue(index);
    });

    RectTransform& text = CreateRect("Text", row.Object());
    text.SetOffsets({kTextInset, 0}, {-kTextInset, 0});
    auto& label = text.Object().AddComponent<Label>(option);
    label.m_Wrap = false;
    if (m_Caption) {
        label.m_Format = m_Caption->m_Format;
        label.m_Color = m_Caption->m_Color;
    }
    // Comes last, to win over the caption's colour.
    if (index == m_Value) label.m_Color = m_ChosenColor;
}

}  // namespace Kiln
