"""The web remote's page in a real browser, as a person uses it on a phone: Debian's Chromium, headless, a
portrait phone 360 pixels wide with touch, driven through chromium-driver. Pairing through the link, a
finger dragging Line's fader (the card's register follows), the card's own change on the page, two
browsers that converge, and the page coming back by itself after the desk restarts."""

import os
import shutil
import tempfile
import unittest

from orvalo_e2e import PATIENCE, EndToEndTest, run_tests, wait_until
from remote_e2e import RemoteDesk

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By

LINE = 0x10
DRIVER = "/usr/bin/chromedriver"


def level_register(level):
    attenuation = 31 - level
    return attenuation << 8 | attenuation


def browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", f"--user-data-dir={profile}"):
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.add_experimental_option("mobileEmulation", {
        "deviceMetrics": {"width": 360, "height": 740, "pixelRatio": 2.0, "touch": True},
        "userAgent": "Mozilla/5.0 (Linux; Android 13) AppleWebKit/537.36 Chrome/120 Mobile Safari/537.36"})
    return webdriver.Chrome(service=Service(DRIVER), options=options)


@unittest.skipUnless(os.path.exists(DRIVER) and shutil.which("chromium"), "chromium-driver is missing")
class RemotePage(EndToEndTest):
    # The desk's language, which the page takes over once paired.
    environment = {}

    def setUp(self):
        super().setUp()
        self.desk = RemoteDesk(self, environment=self.environment)

    def open_browser(self, first_control="Line level"):
        profile = tempfile.mkdtemp(prefix="orvalo-chromium-", dir=self.root)
        driver = browser(profile)
        self.addCleanup(driver.quit)
        driver.set_page_load_timeout(PATIENCE)
        driver.get(self.desk.link())
        wait_until(lambda: self.control(driver, first_control), "the page to show the desk")
        return driver

    def control(self, driver, name):
        found = driver.find_elements(By.CSS_SELECTOR, f'[aria-label="{name}"]')
        return found[0] if found else None

    def value(self, driver, name):
        return int(self.control(driver, name).get_attribute("aria-valuenow"))

    def pressed(self, driver, name):
        return self.control(driver, name).get_attribute("aria-pressed") == "true"

    def finger_drag(self, driver, element, dy):
        finger = PointerInput(interaction.POINTER_TOUCH, "finger")
        actions = ActionBuilder(driver, mouse=finger)
        actions.pointer_action.move_to(element).pointer_down()
        for step in range(1, 11):
            actions.pointer_action.move_to(element, 0, dy * step // 10)
        actions.pointer_action.pointer_up()
        actions.perform()

    def test_a_finger_rides_lines_fader_and_the_card_shows_on_the_page(self):
        driver = self.open_browser()
        self.assertEqual(driver.execute_script("return document.documentElement.clientWidth"), 360)
        self.assertFalse(driver.find_element(By.ID, "pairing").is_displayed(), "the pairing form gone once paired")
        self.assertIsNotNone(self.control(driver, "CD mute"))
        self.assertIsNotNone(self.control(driver, "Mic boost"))
        fader = self.control(driver, "Line level")
        before = self.value(driver, "Line level")
        self.finger_drag(driver, fader, -fader.size["height"])
        wait_until(lambda: self.value(driver, "Line level") == 31, "the fader at its top")
        wait_until(lambda: self.desk.program.register(LINE) == level_register(31), "register 0x10 at the top")
        self.assertEqual(fader.get_attribute("aria-valuetext"), "+12.0 dB", "the level as the desk says it")
        self.assertEqual(self.control(driver, "Line pan").get_attribute("aria-valuetext"), "centre")
        self.assertNotEqual(before, 31)
        self.assertEqual(driver.execute_script("return window.scrollY"), 0, "the drag never scrolls the page")

        self.desk.program.card("set", "0x10", "0x0808")
        wait_until(lambda: self.value(driver, "Line level") == 23, "the card's change on the page")

    def test_two_browsers_converge_and_come_back_after_the_desk_restarts(self):
        first = self.open_browser()
        second = self.open_browser()
        self.control(first, "CD mute").click()
        wait_until(lambda: self.pressed(second, "CD mute"), "the other browser to show the mute")

        self.desk.stop()
        wait_until(lambda: first.find_element(By.ID, "status").text, "the page to show the lost connection")
        self.desk.start()
        wait_until(lambda: not first.find_element(By.ID, "status").text, "the page to reconnect")
        self.desk.program.card("set", "0x10", "0x0404")
        wait_until(lambda: self.value(first, "Line level") == 27 and self.value(second, "Line level") == 27,
                   "both pages to follow the restarted desk")
        self.assertTrue(self.pressed(first, "CD mute"), "the desk came back with its mute")


class GermanDesk(RemotePage):
    environment = {"LANGUAGE": "de"}

    def test_the_page_speaks_the_desks_language(self):
        driver = self.open_browser("Pegel Line")
        self.assertIsNotNone(self.control(driver, "Stummschaltung CD"))
        self.assertEqual(driver.find_element(By.TAG_NAME, "html").get_attribute("lang"), "de")
        self.assertEqual(self.control(driver, "Panorama Line").get_attribute("aria-valuetext"), "Mitte")
        self.desk.stop()
        wait_until(lambda: "Verbindung verloren" in driver.find_element(By.ID, "status").text,
                   "the lost connection in German")

    # The English desk's cases are not run again in German.
    test_a_finger_rides_lines_fader_and_the_card_shows_on_the_page = None
    test_two_browsers_converge_and_come_back_after_the_desk_restarts = None


if __name__ == "__main__":
    raise SystemExit(run_tests())
