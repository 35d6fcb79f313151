#include "garage/CarSelectNewView.h"

namespace rivet {

void CarSelectNewView::Show() {}
void CarSelectNewView::TempRefresh() {}
void CarSelectNewView::UpdateDiscounts() {}
void CarSelectNewView::InitView() {}
void CarSelectNewView::onUpdate() {}

} // namespace rivet
