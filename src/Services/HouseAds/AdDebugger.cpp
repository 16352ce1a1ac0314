/*
 * Creates the panel's canvas, fills in the report, and lets the Close button destroy the whole
 * panel.
 */
#include "Services/HouseAds/AdDebugger.h"

#include "Services/HouseAds/AdCanvas.h"

REGISTER_COMPONENT(AdDebugger);

void AdDebugger::Open(std::string report) {
    AdDebugger& panel = AdCanvas::Create("AdDebugger")->Require<AdDebugger>();
    panel.SetText("Report", std::move(report));
    panel.OnClick("Close", [&panel] { panel.Self().Destroy(); });
}
