#pragma once

namespace Toolkit {

// Small value types shared by the objects and the package format.

enum class TextAlign { Left, Center, Right };
enum class VertAlign { Top, Middle, Bottom };
// Both: the field takes the size of its text. Height: lines wrap at the width and the height
// follows. Shrink: the text is scaled down to fit the box. None: the box is kept, lines wrap.
enum class AutoSize { None, Both, Height, Shrink };
enum class FillMode { None, Scale, ScaleMatchHeight, ScaleMatchWidth, ScaleFree, ScaleNoBorder };
enum class FlipType { None, Horizontal, Vertical, Both };
enum class GraphShape { None, Rect, Ellipse };
enum class ListLayout { SingleColumn, SingleRow, FlowHorizontal, FlowVertical };
enum class SelectionMode { None, Single, Multiple };
enum class ScrollDirection { None, Vertical, Horizontal, Both };
enum class ButtonMode { Common, Check, Radio };
enum class ProgressTitle { Percent, ValueAndMax, Value, Max };

// How a child follows its parent's size. The first word is the child's edge (or its centre /
// middle), the second the parent's. "Ext" variants move one edge and stretch the child.
enum class RelationKind {
    LeftLeft,
    LeftCenter,
    LeftRight,
    CenterCenter,
    RightLeft,
    RightCenter,
    RightRight,
    RightExtRight,
    Width,
    TopTop,
    TopMiddle,
    TopBottom,
    MiddleMiddle,
    BottomTop,
    BottomMiddle,
    BottomBottom,
    BottomExtBottom,
    Height,
    Size,
};

enum class TransitionProp { XY, Size, Scale, Alpha, Rotation, Visible, Pivot, Sound };

// Key codes of KeyDown events (printable keys arrive as text input instead).
namespace Key {
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Escape = 27;
constexpr int Delete = 127;
constexpr int Left = 1000;
constexpr int Right = 1001;
constexpr int Up = 1002;
constexpr int Down = 1003;
constexpr int Home = 1004;
constexpr int End = 1005;
constexpr int Back = 1006;  // the Android back key
}  // namespace Key

}  // namespace Toolkit
