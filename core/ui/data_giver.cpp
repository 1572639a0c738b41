#include "core/ui/data_giver.h"

#include "core/ui/window_system.h"

namespace vc::ui {

DataGiver* ActiveDataGiver() { return dynamic_cast<DataGiver*>(ActiveWindowSystem()); }

bool SaveDialog::Execute() {
  DataGiver* giver = ActiveDataGiver();
  return giver && giver->ExecuteSaveDialog(*this);
}

}  // namespace vc::ui
