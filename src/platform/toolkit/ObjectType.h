#pragma once

namespace Toolkit {

// The kinds of objects a package can describe.
enum class ObjectType {
    Image,
    Graph,
    Text,
    RichText,
    InputText,
    Loader,
    MovieClip,
    Group,
    List,
    Component,
    Button,
    Label,
    ProgressBar,
    Slider,
};

}  // namespace Toolkit
