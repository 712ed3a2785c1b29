#pragma once

#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"

#include <string>

namespace ZarnGUI {

/// One seat's avatar in a territory battle's row; a tap opens the seats of its group.
class ImageItem : public Zarn::ItemContext {
public:
    void SetUp(std::string image, std::string groupId);
    void OnTapImage();

    const std::string& Image() const { return _privateImageProperty.Value; }
    const std::string& GroupId() const { return _groupId; }

private:
    std::string _groupId;
    Zarn::Property<std::string> _privateImageProperty;
};

} // namespace ZarnGUI
