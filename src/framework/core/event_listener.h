#pragma once
// IEventListener: what the event bus asks before every call whether the listener still wants messages.
// Views, screens, managers, buildings and characters answer false once disposed or destroyed.

class IEventListener {
public:
    virtual ~IEventListener() = default;
    virtual bool isListenerValid() = 0;
};
