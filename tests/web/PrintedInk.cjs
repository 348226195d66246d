// How much ink each printed page takes, from the browser's screenshot of
// the print view: the page's pixels' mean darkness (0 white, 1 black), a
// grey pixel counted in part, as a printer's coverage is. Print media is
// emulated through Chromium's DevTools protocol alone.
"use strict";

// The ink of each element that selector finds (a printed page each), in
// print media at A4's size in CSS pixels, as fractions of its area.
async function inkPerPage(browser, page, selector) {
  await page.setViewport({ width: 794, height: 1123 });
  await page.emulateMediaType("print");
  const shots = [];
  try {
    for (const sheet of await page.$$(selector)) shots.push(await sheet.screenshot({ encoding: "base64" }));
  } finally {
    await page.emulateMediaType(null);
  }
  const reader = await browser.newPage();
  try {
    return await reader.evaluate(async (pngs) => {
      const inks = [];
      for (const png of pngs) {
        const image = new Image();
        image.src = "data:image/png;base64," + png;
        await image.decode();
        const canvas = document.createElement("canvas");
        [canvas.width, canvas.height] = [image.width, image.height];
        const context = canvas.getContext("2d");
        context.drawImage(image, 0, 0);
        const pixels = context.getImageData(0, 0, image.width, image.height).data;
        let dark = 0;
        for (let i = 0; i < pixels.length; i += 4) {
          dark += 1 - (0.2126 * pixels[i] + 0.7152 * pixels[i + 1] + 0.0722 * pixels[i + 2]) / 255;
        }
        inks.push(dark / (pixels.length / 4));
      }
      return inks;
    }, shots);
  } finally {
    await reader.close();
  }
}

module.exports = { inkPerPage };
