#pragma once

/// An object that can be touched by a level tool.
class ITouchAble {
public:
    virtual ~ITouchAble() = default;
    virtual void Touch() = 0;
};
