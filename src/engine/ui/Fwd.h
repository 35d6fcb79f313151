/*
 * Declares the interface types for headers that need their names but not their definitions.
 */
#pragma once

namespace rivet::ui {

class Box;
class Button;
class CameraView;
class Canvas;
class Group;
class Image;
class Label;
class Pips;
class PointerArea;
class RawImage;
class ScrollView;
class Slider;
class SnapList;
class Ticker;
class Toggle;
struct Pointer;

} // namespace rivet::ui
