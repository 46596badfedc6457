// A call of a function that a window library defines (WidgetCall.cpp's),
// which no core may make.
void plantedBeep();
void plantedWindowUse();
void plantedWindowUse() { plantedBeep(); }
