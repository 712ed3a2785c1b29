#pragma once

#include "game/ui/pages/abstract_model.h"
#include "game/ui/pages/abstract_page_of.h"

namespace ZarnGUI {

/// The model of the pop page skeleton below: a new page with a model starts as a copy of these two.
class PopPage_SampleModel : public AbstractModel {
public:
    explicit PopPage_SampleModel(AbstractPage* page);
};

/// The skeleton of a pop page with its own model.
class PopPage_Sample : public AbstractPageOf<PopPage_SampleModel> {
protected:
    void OnCreate() override;
    void OnBringIn() override;
};

} // namespace ZarnGUI
