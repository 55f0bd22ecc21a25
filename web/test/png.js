// Reads the 8-bit RGB and RGBA PNG files that Chromium's screenshots and the game's own
// screenshots are, and compares two of them.
import { readFileSync } from 'node:fs';
import { inflateSync } from 'node:zlib';

export function readPng(source) {
  const bytes = typeof source === 'string' ? readFileSync(source) : source;
  let width = 0, height = 0, type = 0, depth = 0, interlace = 0;
  const data = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at), kind = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      depth = body[8];
      type = body[9];
      interlace = body[12];
    } else if (kind === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const channels = { 2: 3, 6: 4 }[type];
  if (depth !== 8 || !channels || interlace) throw new Error('only 8-bit RGB or RGBA PNG files, not interlaced');
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels, rgb = new Uint8Array(width * height * 3);
  let previous = new Uint8Array(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const row = new Uint8Array(stride);
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? row[x - channels] : 0, b = previous[x], c = x >= channels ? previous[x - channels] : 0;
      let p = line[x];
      if (filter === 1) p += a;
      else if (filter === 2) p += b;
      else if (filter === 3) p += (a + b) >> 1;
      else if (filter === 4) {
        const pa = Math.abs(b - c), pb = Math.abs(a - c), pc = Math.abs(a + b - 2 * c);
        p += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      row[x] = p & 255;
    }
    for (let x = 0; x < width; x++) rgb.set(row.subarray(x * channels, x * channels + 3), (y * width + x) * 3);
    previous = row;
  }
  return { width, height, rgb };
}

// Root-mean-square difference of the colour channels, as a fraction of full scale (0 to 1).
export function rmsDifference(a, b) {
  if (a.width !== b.width || a.height !== b.height)
    throw new Error(`sizes differ: ${a.width}x${a.height} and ${b.width}x${b.height}`);
  let sum = 0;
  for (let i = 0; i < a.rgb.length; i++) {
    const d = a.rgb[i] - b.rgb[i];
    sum += d * d;
  }
  return Math.sqrt(sum / a.rgb.length) / 255;
}

// The image in n x n pixel blocks, each its mean colour: a moving edge a pixel or two off
// (an idle animation's phase) counts for little, a missing or misplaced element still for much.
export function blockMeans(image, n) {
  const width = Math.floor(image.width / n), height = Math.floor(image.height / n);
  const rgb = new Uint8Array(width * height * 3);
  for (let y = 0; y < height; y++)
    for (let x = 0; x < width; x++)
      for (let c = 0; c < 3; c++) {
        let sum = 0;
        for (let dy = 0; dy < n; dy++)
          for (let dx = 0; dx < n; dx++) sum += image.rgb[((y * n + dy) * image.width + x * n + dx) * 3 + c];
        rgb[(y * width + x) * 3 + c] = Math.round(sum / (n * n));
      }
  return { width, height, rgb };
}

// The mean colour of a rectangle, [r, g, b].
export function meanColour(image, x0, y0, w, h) {
  const sum = [0, 0, 0];
  for (let y = y0; y < y0 + h; y++)
    for (let x = x0; x < x0 + w; x++)
      for (let c = 0; c < 3; c++) sum[c] += image.rgb[(y * image.width + x) * 3 + c];
  return sum.map((s) => s / (w * h));
}
