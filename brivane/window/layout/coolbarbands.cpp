/*
 * Appends the three designed bands to a model in order: the toolbar, then the address band
 * starting a new row, then the links band beside it.
 */
#include "brivane/window/layout/coolbarbands.h"

#include "brivane/window/layout/coolbarmodel.h"

void CoolBarBands::addDesignedBands(CoolBarModel &model)
{
    model.addBand(Toolbar, false, 0);
    model.addBand(Address, true, kAddressDesignedWidth);
    model.addBand(Links, false, 0);
}
