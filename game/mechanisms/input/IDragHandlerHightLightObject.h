#pragma once

/// What the attach highlighter lights while a place is in reach of a dragged attacher.
class IDragHandlerHightLightObject {
public:
    virtual ~IDragHandlerHightLightObject() = default;
    virtual void HightLightOn() {}
    virtual void HightLightOff() {}
};
