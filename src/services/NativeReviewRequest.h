#pragma once

namespace rivet {

/// The store's own rating dialog, which this platform does not have.
class NativeReviewRequest {
public:
  static void RequestReview() {}
  static float GetOsVersion() { return 0; }
};

} // namespace rivet
