<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_TW">
<context>
    <name>Term</name>
    <message>
        <source>未有節氣資料</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>甲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>乙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>丙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>丁</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>戊</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>己</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>庚</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>辛</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>壬</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>癸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>丑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>寅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>卯</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>辰</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>巳</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>午</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>申</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>酉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>戌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>亥</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>五月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>六月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>七月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>八月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>九月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>十月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>十一月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>十二月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閏正月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閏二月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閏三月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閏四月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閏五月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閏六月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閏七月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閏八月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閏九月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閏十月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閏十一月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閏十二月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>初一</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>初二</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>初三</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>初四</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>初五</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>初六</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>初七</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>初八</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>初九</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>初十</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>十一</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>十二</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>十三</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>十四</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>十五</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>十六</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>十七</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>十八</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>十九</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二十</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>廿一</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>廿二</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>廿三</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>廿四</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>廿五</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>廿六</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>廿七</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>廿八</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>廿九</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三十</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小寒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大寒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>立春</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雨水</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>驚蟄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>春分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>榖雨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>立夏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小滿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>芒種</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>夏至</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小暑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大暑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>立秋</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>處暑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白露</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>秋分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>寒露</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>霜降</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>立冬</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小雪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大雪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>冬至</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水瓶座</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雙魚座</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白羊座</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>金牛座</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雙子座</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>巨蟹座</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>獅子座</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>處女座</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天秤座</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天蠍座</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>射手座</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔羯座</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>建日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>除日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>滿日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>定日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>執日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>破日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>危日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>東</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>東南</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>南</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>西南</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>西</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>西北</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>北</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>東北</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>虛</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>危</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>室</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>壁</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>奎</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>婁</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>胃</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>昴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>畢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>觜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>參</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>井</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>鬼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>柳</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>星</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>張</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>翼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>軫</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>亢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>氐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>房</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>心</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>尾</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>箕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>斗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>牛</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>女</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>門</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>碓磨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>廚灶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>倉庫</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>房床</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>碓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>廁道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>火爐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大門</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雞棲</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>床</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外東南</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外正南</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外西南</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外正西</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外西北</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外正北</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>內北</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>內南</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>內東</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外東北</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外正東</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>鼠</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>虎</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>兔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>龍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蛇</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>馬</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>羊</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>猴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>雞</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>狗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>豬</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>煞南</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>煞東</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>煞北</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>煞西</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>甲不開倉財物耗散</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子不問卜自惹禍殃</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>乙不栽植千株不長</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>丑不冠帶主不還鄉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>丙不修灶必見災殃</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>寅不祭祀神鬼不嘗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>丁不剃頭頭必生瘡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>卯不穿井水泉不香</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>戊不受田田主不祥</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>辰不哭泣必主重喪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>己不破券二比並亡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>巳不遠行財物伏藏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>庚不經絡織機虛張</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>午不苫蓋屋主更張</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>辛不合醬主人不嘗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未不服藥毒氣入腸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>壬不汲水更難提防</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>申不安床鬼祟入房</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>癸不詞訟理弱敵強</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>酉不宴客醉坐顛狂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>戌不吃犬作怪上床</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>亥不嫁娶不利新郎</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>甲子乙丑海中金</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>甲申乙酉井泉水</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>甲辰乙巳覆燈火</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>丙寅丁卯爐中火</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>丙戌丁亥屋上土</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>丙午丁未天河水</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>戊辰己巳大林木</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>戊子己丑霹靂火</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>戊申己酉大驛土</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>庚午辛未路旁土</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>庚寅辛卯松柏木</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>庚戌辛亥釵釧金</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>壬申癸酉劍鋒金</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>壬辰癸巳長流水</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>壬子癸丑桑柘木</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>甲戌乙亥山頭火</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>甲午乙未沙中金</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>甲寅乙卯大溪水</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>丙子丁丑澗下水</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>丙申丁酉山下火</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>丙辰丁巳沙中土</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>戊寅己卯城頭土</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>戊戌己亥平地水</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>戊午己未天上火</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>庚辰辛巳白蠟金</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>庚子辛丑壁上土</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>庚申辛酉石榴木</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>壬午癸未楊柳木</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>壬寅癸卯金箔金</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>壬戌癸亥大海水</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>吉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>凶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天德</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天德合</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天赦</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天願</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天巫</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天喜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天馬</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>驛馬</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月德</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月德合</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月恩</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>時德</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四相</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>益後</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>續世</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三合</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>六合</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>民日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解神</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>王日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>母倉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>五富</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天倉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>劫煞</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>災煞</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月煞</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月刑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月破</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月厭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月害</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月晦</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天狗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天吏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>歲破</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上朔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四離</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四絕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四廢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>往亡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二分二至</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>歸忌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大時</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大敗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>咸池</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三娘煞</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>死神</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>死氣</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>遊禍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>五墓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>土府</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>土符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地囊</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>厭對</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>九空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四耗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四窮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>五虛</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日值上朔 諸事不宜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日值歲破 大事勿用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日值月破 大事勿用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日值四離 諸事不宜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日值四絕 諸事不宜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>祭祀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>祈福</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>求嗣</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入學</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>赴任</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結婚姻</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>納釆問名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>結婚</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>嫁娶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>納婿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>遷移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>入宅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>安床</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>興造</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>動土</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>豎柱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上樑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>安門向</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>安門</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>破屋</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拆垣</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打獵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抓魚</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>補垣</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>塞穴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>填坑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>裝飾</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>裝修</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平整</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>種植</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開渠</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開池</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>掘井</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放牧</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>納畜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開倉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出貨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放債</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>交易</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>立契</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黃曆</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月曆</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>忌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>吉神宜趨</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>凶神宜忌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每日宜忌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>十二建星</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>沖煞</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>吉神方位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>胎神</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二十八宿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>納音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>彭祖百忌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>星座</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>節氣</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上一節氣</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一節氣</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>時辰吉凶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前一日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>後一日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向下看更多</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下次再說</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>好評支持</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>喜神</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>財神</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>福神</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>喜歡Lumora</source>
        <translation>Enjoying Lumora?</translation>
    </message>
    <message>
        <source>喜歡LumoraDesc</source>
        <translation>If the almanac helps you, please take a moment to rate it in the store. Thank you for your support!</translation>
    </message>
    <message>
        <source>刪除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已儲存的日子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>還沒有儲存的日子。在黃曆頁按「儲存」，這一天就會列在這裡。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>復原</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已儲存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已刪除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分享</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分享今日黃曆</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>複製圖片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存圖片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開啟圖片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>儲存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG 圖片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>無法儲存分享圖片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>擇日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選擇年份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>事項</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不宜的日子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搜尋</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按分數</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>任何</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找適合%1的日子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找不宜%1的日子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找到 %1 天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>這段日子裡沒有符合的日子。
換個年份、月份或事項再找。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>先選擇年份，再按「搜尋」。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選好年份、月份和事項，
再按「搜尋」。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選擇年月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>確定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前十年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>後十年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上個月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下個月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匯出到日曆</source>
        <translation>Export to calendar</translation>
    </message>
    <message>
        <source>日期或有出入</source>
        <translation>Date may differ</translation>
    </message>
    <message>
        <source>農曆</source>
        <translation>Lunar date</translation>
    </message>
    <message>
        <source>儲存的日子</source>
        <translation>Saved date</translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1分%2秒</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>在午夜前%1</source>
        <translation>%1 before midnight</translation>
    </message>
    <message>
        <source>在午夜後%1</source>
        <translation>%1 after midnight</translation>
    </message>
    <message>
        <source>節氣「%1」交於%2，%3。</source>
        <translation>The solar term %1 begins at %2, %3. </translation>
    </message>
    <message>
        <source>推算稍有出入，它便會落在午夜的另一邊：各家曆書可能把它排在前一天或後一天。</source>
        <translation>A small difference in the reckoning puts it on the other side of midnight, so almanacs may give it on the day before or the day after.</translation>
    </message>
    <message>
        <source>各家曆書在這個月的農曆日期可能不同。</source>
        <translation>Almanacs may differ on the lunar dates of this month.</translation>
    </message>
    <message>
        <source>朔（新月）在%1，%2。</source>
        <translation>The new moon is at %1, %2. </translation>
    </message>
    <message>
        <source>推算稍有出入，這個農曆月的初一便會早一天或晚一天：</source>
        <translation>A small difference in the reckoning moves the first day of this lunar month a day earlier or later: </translation>
    </message>
    <message>
        <source>本曆的農曆表以%1為%2初一；按天文推算，朔在%3，%4，初一應為%5。</source>
        <translation>The lunar table of this almanac begins %2 on %1; by the sky the new moon is at %3, %4, so the month would begin on %5. </translation>
    </message>
    <message>
        <source>按天文推算，這一天是%1%2。</source>
        <translation>By the sky this day is %1 %2. </translation>
    </message>
    <message>
        <source>無法匯出日曆</source>
        <translation>Could not export the calendar</translation>
    </message>
    <message>
        <source>另存檔案</source>
        <translation>Save file as</translation>
    </message>
    <message>
        <source>用日曆開啟</source>
        <translation>Open in calendar</translation>
    </message>
    <message>
        <source>iCalendar 檔案</source>
        <translation>iCalendar file</translation>
    </message>
</context>
</TS>
