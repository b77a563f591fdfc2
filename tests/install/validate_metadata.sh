#!/usr/bin/env bash
# The menu entry and the AppStream metainfo pass their validators (without the network).
# Exit 77 (skipped) where a validator is missing. Usage: validate_metadata.sh SOURCE_DIR
set -euo pipefail
dir=$1/packaging
for tool in appstreamcli desktop-file-validate; do
  command -v "$tool" > /dev/null || { echo "validate_metadata: $tool missing (scripts/install-deps.sh installs it); skipped"; exit 77; }
done
appstreamcli validate --no-net "$dir/org.quorrin.Quorrin.metainfo.xml"
desktop-file-validate "$dir/org.quorrin.Quorrin.desktop"
grep -q '^Categories=Game;KidsGame;Education;$' "$dir/org.quorrin.Quorrin.desktop"
